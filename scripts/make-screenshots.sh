#!/usr/bin/env bash
# Makes the README's screenshots again: the program list, the change panel, an alarm box, the
# About box and Print Setup, at scale 1 and 2, on a private X display with openbox as the window
# manager. Needs xvfb, openbox, xdotool and imagemagick (import). Takes about a minute and a
# half: each alarm waits for the next minute.
# Usage: scripts/make-screenshots.sh [BUILD_DIR]   (default build/release; writes docs/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${KORVALEN_BUILD_DIR:-build/release}}
out=docs/screenshots
[ -x "$build/korvalen" ] || { echo "No $build/korvalen: build it first (./run.sh)." >&2; exit 1; }
for tool in Xvfb openbox xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh test)." >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/korvalen-shots-XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

. scripts/private-display.sh
start_private_display
pids+=("$xvfb_pid")
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1

# A program of its own, with a sample schedule; the desktop's settings stay out of it.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_STATE_HOME=$work/home/.local/state
mkdir -p "$XDG_CONFIG_HOME" "$work/program" "$out"
cp "$build/korvalen" "$build/korvalen-print.so" "$build/korvalen.hlp" "$work/program/"
# Print Setup shows a PDF file printer with a plain file name.
mkdir -p "$XDG_CONFIG_HOME/korvalen"
printf '[windows]\r\ndevice=PDF file,PDF,/home/ann/schedule.pdf\r\n' >"$XDG_CONFIG_HOME/korvalen/win.ini"
# The alarm is due in the minute after the copy starts, at least 20 seconds on, so the list, the
# About box and Print Setup are shot before the check fires it on that minute's first second.
sample_schedule() {
    local alarm_time
    [ "$((10#$(date +%S)))" -lt 40 ] || sleep 21
    alarm_time=$(date -d '+1 minute' +%I:%M%p)
    printf '[Schedule1-Entry1]\r\nTitle=Back up home\r\nProgram=/usr/bin/rsync -a /home/ann/ /media/backup/\r\nEnabled=1\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime=06:30PM\r\nDays=MTWHF\r\nCatchUp=1\r\n'
    printf '[Schedule1-Entry2]\r\nTitle=Stand up and stretch\r\nProgram=SystemDefault\r\nEnabled=1\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=1\r\nTime=%s\r\nDays=SMTWHFA\r\nCatchUp=0\r\n' "$alarm_time"
    printf '[Schedule1-Entry3]\r\nTitle=Weekly report\r\nProgram=/usr/bin/libreoffice /home/ann/report.ods\r\nEnabled=0\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime=09:00AM\r\nDays=F\r\nCatchUp=0\r\n'
    printf '[Schedule1-Entry4]\r\nTitle=Water the plants\r\nProgram=SystemDefault\r\nEnabled=1\r\nIgnoreNext=0\r\nRunOnce=1\r\nAlarm=1\r\nTime=08:15AM\r\nDays=A\r\nCatchUp=0\r\n'
}

window_of() {
    local found
    found=$(timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) || true
    [ -n "$found" ] || { echo "No window \"$1\" appeared." >&2; exit 1; }
    echo "$found"
}

# The window with its frame, once it has had time to paint.
shoot() {
    sleep 1
    import -frame -window "$1" "$out/$2"
    echo "wrote $out/$2"
}

keys() {
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
    shift
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.4
    done
}

for scale in 1 2; do
    suffix=$([ "$scale" = 1 ] && echo "" || echo "@${scale}x")
    sample_schedule >"$work/program/KORVALEN.INI"
    QT_SCALE_FACTOR=$scale "$work/program/korvalen" 1 >/dev/null 2>&1 &
    program=$!
    pids+=($program)
    main=$(window_of "Korvalen 1")
    shoot "$main" "list-panel$suffix.png"

    keys "$main" alt+h a
    shoot "$(window_of About)" "about-box$suffix.png"
    keys "$(window_of About)" Escape

    keys "$main" alt+f s
    shoot "$(window_of "Print Setup")" "print-setup$suffix.png"
    keys "$(window_of "Print Setup")" Escape

    # The alarm fires on the next minute's first second.
    shoot "$(window_of "Korvalen ALARM")" "alarm-box$suffix.png"
    keys "$(window_of "Korvalen ALARM")" Return

    keys "$main" alt+f c 1
    shoot "$main" "change-panel$suffix.png"
    kill "$program"
    wait "$program" 2>/dev/null || true
done
