#!/usr/bin/env bash
# How late a due entry starts or rings after its minute's first second, and the time from the tick
# that finds it due to the program's exec, the first firing of each copy, measured in the kernel: a
# uprobe on the time check and the exec event, one trace clock for both, and the alarm box's
# MapNotify read on that clock (bench/tools/map_watch). Eight copies run side by side, each on its
# own set, started between seconds :40 and :50 of a minute, with two program entries and then an
# alarm entry due in the next minute, under a session bus of their own and a state folder of their
# own. A start's run record is written after its exec, so the second entry's exec follows the
# first's record, and the alarm box opens after both.
# Needs root (tracefs) and an X display without a window manager; prints per copy "tick_ms=..."
# (tick to the first exec), "next_exec_ms=..." (the first exec to the second, the record written
# between), "minute_tick_ms=..." (the minute's first second to the check that fires, as the timer
# keeps it), "minute_exec_ms=..." (to the first exec) and "minute_box_ms=..." (to an alarm box
# mapped), then "records=N", the started records on file; or "tick_skipped=REASON".
# Usage: bench/minute_to_start.sh KORVALEN_EXECUTABLE MAP_WATCH WORK_FOLDER
set -euo pipefail
if [ "${1:-}" != --inside ]; then
exe=$(readlink -f "$1")
watch=$(readlink -f "$2")
work=$3
mkdir -p "$work"
[ "$(id -u)" -eq 0 ] || { echo "tick_skipped=needs root for tracefs"; exit 0; }
mkdir -p "$work/tracefs"
# A private mount of tracefs; the probe itself is the kernel's and is removed at the end.
if ! unshare -m true 2>/dev/null; then
    echo "tick_skipped=no private mount namespace"
    exit 0
fi
exec unshare -m --propagation private "$0" --inside "$exe" "$watch" "$work"
fi
exe=$2 watch=$3 work=$4 copies=8 tracing=$work/tracefs
# What the copies keep of the programs they start stays in the work folder.
export XDG_STATE_HOME=$work/state
mount -t tracefs nodev "$tracing" 2>/dev/null || { echo "tick_skipped=no tracefs"; exit 0; }
[ -e "$tracing/uprobe_events" ] || { echo "tick_skipped=no uprobes"; exit 0; }
# The file offset of CheckTimes: its address less its segment's address plus the segment's offset.
offset=$(python3 - "$exe" <<'PY'
import subprocess, sys
exe = sys.argv[1]
symbol = next(int(line.split()[0], 16) for line in subprocess.run(["nm", exe], capture_output=True,
    text=True).stdout.splitlines() if line.endswith(" _Z10CheckTimess"))
for line in subprocess.run(["readelf", "-lW", exe], capture_output=True, text=True).stdout.splitlines():
    f = line.split()
    if f and f[0] == "LOAD":
        off, va, size = int(f[1], 16), int(f[2], 16), int(f[5], 16)
        if va <= symbol < va + size:
            print(hex(symbol - va + off))
PY
)
probe=korvalen_tick_$$
pids=()
echo mono >"$tracing/trace_clock"
echo 1 >"$tracing/events/sched/sched_process_exec/enable"

# The copies start between :40 and :50, so that they are up well before the next minute.
while second=$(date +%S); [ "$((10#$second))" -lt 40 ] || [ "$((10#$second))" -ge 50 ]; do
    sleep 0.5
done
minute_s=$((($(date +%s) / 60 + 1) * 60))
minute=$(date -d "@$minute_s" +%I:%M%p)
# Each copy's entries start programs of their own names, so that each exec tells whose it is.
export XDG_STATE_HOME=$work/state
rm -rf "$XDG_STATE_HOME"
for copy in $(seq 1 "$copies"); do
    dir=$work/copy$copy
    mkdir -p "$dir"
    cp "$exe" "$dir/korvalen"
    rm -f "$dir/pid"
    : >"$dir/KORVALEN.INI"
    for entry in 1 2; do
        name=$([ "$entry" = 1 ] && echo started-by || echo recorded-by)-$copy
        ln -sf /bin/true "$dir/$name"
        printf '[Schedule1-Entry%s]\r\nTitle=Tick\r\nProgram=%s\r\nEnabled=1\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime=%s\r\nDays=SMTWHFA\r\n' \
            "$entry" "$dir/$name" "$minute" >>"$dir/KORVALEN.INI"
    done
    printf '[Schedule1-Entry3]\r\nTitle=Tick\r\nProgram=\r\nEnabled=1\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=1\r\nTime=%s\r\nDays=SMTWHFA\r\n' \
        "$minute" >>"$dir/KORVALEN.INI"
done
# The copies are probed at their own paths, so the probe is set on each copy's inode.
for copy in $(seq 1 "$copies"); do
    echo "p:${probe}_$copy $work/copy$copy/korvalen:$offset" >>"$tracing/uprobe_events"
    echo 1 >"$tracing/events/uprobes/${probe}_$copy/enable"
done
cleanup() {
    echo 0 >"$tracing/tracing_on"
    for copy in $(seq 1 "$copies"); do
        echo 0 >"$tracing/events/uprobes/${probe}_$copy/enable" 2>/dev/null || true
        echo "-:${probe}_$copy" >>"$tracing/uprobe_events" 2>/dev/null || true
    done
    echo 0 >"$tracing/events/sched/sched_process_exec/enable"
    # The copies first: each bus runner then ends its bus daemon and itself.
    for copy in $(seq 1 "$copies"); do
        [ -s "$work/copy$copy/pid" ] && kill "$(cat "$work/copy$copy/pid")" 2>/dev/null || true
    done
    for _ in $(seq 50); do
        alive=0
        for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
        [ "$alive" = 0 ] && break
        sleep 0.1
    done
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    umount "$tracing"
}
trap cleanup EXIT
echo >"$tracing/trace"
echo 1 >"$tracing/tracing_on"
"$watch" "Korvalen ALARM" "$copies" $((minute_s + 20 - $(date +%s))) >"$work/maps.txt" &
pids+=($!)
until grep -q watching "$work/maps.txt" 2>/dev/null; do sleep 0.05; done
# A session bus that starts no service: a notification server it started would outlive it.
cat >"$work/session-bus.conf" <<'CONF'
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
bus=()
command -v dbus-run-session >/dev/null && bus=(dbus-run-session --config-file="$work/session-bus.conf" --)
# Each copy notes its own process id: the bus's runner does not pass a signal on.
for copy in $(seq 1 "$copies"); do
    dir=$work/copy$copy
    "${bus[@]}" sh -c 'echo $$ >"$1/pid" && exec "$1/korvalen" 1' sh "$dir" >/dev/null 2>&1 &
    pids+=($!)
done
sleep $((minute_s + 8 - $(date +%s)))
echo 0 >"$tracing/tracing_on"
cp "$tracing/trace" "$work/trace.txt"
python3 - "$work/trace.txt" "$work/maps.txt" "$minute_s" <<'PY'
import re, sys, time

# The minute's first second on the trace clock: the wall clock less its lead on the monotonic
# one, read in the narrowest of many pairs of readings.
def wall_lead_ns():
    best = None
    for _ in range(1000):
        before = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
        wall = time.clock_gettime_ns(time.CLOCK_REALTIME)
        after = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
        if best is None or after - before < best[0]:
            best = (after - before, wall - (before + after) // 2)
    return best[1]

minute = (int(sys.argv[3]) * 10**9 - wall_lead_ns()) / 1e9
ticks, done, first = {}, set(), {}
for line in open(sys.argv[1]):
    stamp = re.search(r" (\d+\.\d+): ", line)
    if not stamp:
        continue
    tick = re.search(r"korvalen_tick_\d+_(\d+):", line)
    if tick:
        ticks[tick.group(1)] = float(stamp.group(1))
        continue
    started = re.search(r"filename=\S*(started|recorded)-by-(\d+)", line)
    if not started or started.group(2) not in ticks or started.groups() in done:
        continue
    done.add(started.groups())
    copy, at = started.group(2), float(stamp.group(1))
    if started.group(1) == "started":
        print("tick_ms=%.3f" % ((at - ticks[copy]) * 1000))
        print("minute_tick_ms=%.3f" % ((ticks[copy] - minute) * 1000))
        print("minute_exec_ms=%.3f" % ((at - minute) * 1000))
        first[copy] = at
    elif copy in first:
        print("next_exec_ms=%.3f" % ((at - first[copy]) * 1000))
for line in open(sys.argv[2]):
    if line.startswith("mapped_ns="):
        print("minute_box_ms=%.3f" % ((int(line.split("=")[1]) / 1e9 - minute) * 1000))
PY
echo "records=$(cat "$XDG_STATE_HOME"/korvalen/*.history 2>/dev/null | grep -c $'\tstarted\t' || true)"
