#!/usr/bin/env bash
# The real program under a clock sped up by libfaketime (Debian package faketime), with five
# program entries due every day: each must run once a day and be recorded once in the set's
# history, resident memory and open descriptors must stay flat, and no started program may be
# left a zombie.
# Usage: scripts/prove-soak.sh KORVALEN_EXECUTABLE [DAYS [SPEED]]   (default: 7 days at x1000)
# Needs an X display ($DISPLAY). Exits 77 (skipped) without faketime or a display.
set -euo pipefail
exe=$(readlink -f "$1")
days=${2:-7}
speed=${3:-1000}
command -v faketime >/dev/null || { echo "skipped: no faketime (Debian package faketime)"; exit 77; }
[ -n "${DISPLAY:-}" ] || { echo "skipped: no X display"; exit 77; }
work=$(mktemp -d /tmp/korvalen-soak-XXXXXX)
pid=
launcher=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    [ -n "$launcher" ] && kill "$launcher" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
cp "$exe" "$work/korvalen"
# Each started program notes its entry and the real time; it leaves the faked clock behind.
for entry in 1 2 3 4 5; do
    hour=$((entry * 4 - 2))
    printf '[Schedule1-Entry%s]\r\nTitle=Daily %s\r\nProgram=/usr/bin/env -u LD_PRELOAD -u FAKETIME /bin/sh -c "echo %s $(date +%%s.%%N) >>%s/runs.txt"\r\nEnabled=1\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime=%02d:30%s\r\nDays=SMTWHFA\r\n' \
        "$entry" "$entry" "$entry" "$work" $(((hour + 11) % 12 + 1)) "$([ $hour -ge 12 ] && echo PM || echo AM)"
done >"$work/KORVALEN.INI"
: >"$work/runs.txt"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work/runtime}
# The run records and what the started programs write stay in the work folder.
export XDG_STATE_HOME=$work/state
mkdir -p "$XDG_RUNTIME_DIR"
# From midnight, so that every day holds all five windows.
faketime -f "@2026-12-21 00:00:00 x$speed" "$work/korvalen" 1 >/dev/null 2>"$work/stderr.txt" &
launcher=$!
# faketime runs Korvalen as its child and waits for it: the figures and the end are Korvalen's.
for _ in $(seq 100); do
    pid=$(pgrep -P "$launcher" | head -1 || true)
    [ -n "$pid" ] && break
    sleep 0.05
done
[ -n "$pid" ] || { echo "FAIL: Korvalen did not start: $(cat "$work/stderr.txt")"; exit 1; }
real_day_s=$(python3 -c "print(86400 / $speed)")
samples=$work/samples.txt
: >"$samples"
end=$(python3 -c "import time; print(time.time() + $days * $real_day_s + 1)")
while python3 -c "import sys, time; sys.exit(0 if time.time() < $end else 1)"; do
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: Korvalen ended: $(cat "$work/stderr.txt")"; exit 1; }
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    fds=$(ls "/proc/$pid/fd" | wc -l)
    zombies=$(for child in $(cat /proc/$pid/task/*/children 2>/dev/null); do
        awk '{ print $3 }' "/proc/$child/stat" 2>/dev/null; done | grep -c Z || true)
    echo "$(date +%s.%N) $rss $fds $zombies" >>"$samples"
    sleep "$(python3 -c "print($real_day_s / 24)")"
done
python3 - "$work/runs.txt" "$samples" "$days" "$real_day_s" "$XDG_STATE_HOME/korvalen" <<'PY'
import glob, sys
runs_path, samples_path, days, day = sys.argv[1], sys.argv[2], int(sys.argv[3]), float(sys.argv[4])
# Each run is recorded once in the set's history: version, time, entry, due, fate, title, ...
started = {}
for path in glob.glob(sys.argv[5] + "/*-set1.history"):
    for line in open(path, errors="replace"):
        fields = line.rstrip("\n").split("\t")
        if len(fields) > 4 and fields[4] == "started":
            started[fields[2]] = started.get(fields[2], 0) + 1
runs = {}
for line in open(runs_path):
    entry, when = line.split()
    runs.setdefault(entry, []).append(float(when))
failures = []
for entry in "12345":
    times = runs.get(entry, [])
    if len(times) != days:
        failures.append(f"entry {entry} ran {len(times)} times in {days} days")
    if started.get(entry, 0) != len(times):
        failures.append(f"entry {entry} ran {len(times)} times, recorded {started.get(entry, 0)}")
    gaps = [b - a for a, b in zip(times, times[1:])]
    if any(abs(gap - day) > day / 24 for gap in gaps):
        failures.append(f"entry {entry}: runs not a day apart: {[round(g / day, 3) for g in gaps]} days")
samples = [line.split() for line in open(samples_path)]
rss = [int(s[1]) for s in samples]
fds = [int(s[2]) for s in samples]
zombies = max(int(s[3]) for s in samples)
per_day = max(1, len(samples) // days)
first_day, last_day = rss[:per_day], rss[-per_day:]
if max(last_day) > max(first_day) + 1024:
    failures.append(f"resident memory grew: {max(first_day)} kB on the first day, {max(last_day)} kB on the last")
if max(fds[per_day:] or fds) > max(fds[:per_day]):
    failures.append(f"open descriptors grew: {fds[:per_day]} to {max(fds)}")
if zombies:
    failures.append(f"{zombies} zombie children")
total = sum(len(t) for t in runs.values())
print(f"{total} of {5 * days} runs over {days} faked days; resident {min(rss)} to {max(rss)} kB; "
      f"descriptors {min(fds)} to {max(fds)}; zombies {zombies}")
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
PY
