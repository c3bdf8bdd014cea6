#!/usr/bin/env bash
# The time from the tick that finds a program entry due to that program's exec, the first firing
# of each copy, measured in the kernel: a uprobe on the time check and the exec event, one trace
# clock for both. Eight copies run side by side, each on its own set with one entry due in the
# minute it starts, under a session bus of their own. Needs root (tracefs); prints one line
# "tick_ms=..." per firing, or "tick_skipped=REASON".
# Usage: bench/tick_to_start.sh KORVALEN_EXECUTABLE WORK_FOLDER
set -euo pipefail
if [ "${1:-}" != --inside ]; then
exe=$(readlink -f "$1")
work=$2
mkdir -p "$work"
[ "$(id -u)" -eq 0 ] || { echo "tick_skipped=needs root for tracefs"; exit 0; }
mkdir -p "$work/tracefs"
# A private mount of tracefs; the probe itself is the kernel's and is removed at the end.
if ! unshare -m true 2>/dev/null; then
    echo "tick_skipped=no private mount namespace"
    exit 0
fi
exec unshare -m --propagation private "$0" --inside "$exe" "$work"
fi
exe=$2 work=$3 copies=8 tracing=$work/tracefs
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

# Each copy's entry starts a program of its own name, so that each exec tells whose it is.
minute=$(date +%I:%M%p)
for copy in $(seq 1 "$copies"); do
    dir=$work/copy$copy
    mkdir -p "$dir"
    cp "$exe" "$dir/korvalen"
    ln -sf /bin/true "$dir/started-by-$copy"
    printf '[Schedule1-Entry1]\r\nTitle=Tick\r\nProgram=%s\r\nEnabled=1\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime=%s\r\nDays=SMTWHFA\r\n' \
        "$dir/started-by-$copy" "$minute" >"$dir/KORVALEN.INI"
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
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    umount "$tracing"
}
trap cleanup EXIT
echo >"$tracing/trace"
echo 1 >"$tracing/tracing_on"
bus=()
command -v dbus-run-session >/dev/null && bus=(dbus-run-session --)
for copy in $(seq 1 "$copies"); do
    "${bus[@]}" "$work/copy$copy/korvalen" 1 >/dev/null 2>&1 &
    pids+=($!)
done
# The first tick comes 30 seconds after the start.
sleep 40
echo 0 >"$tracing/tracing_on"
cp "$tracing/trace" "$work/trace.txt"
python3 - "$work/trace.txt" <<'PY'
import re, sys
ticks, done = {}, set()
for line in open(sys.argv[1]):
    stamp = re.search(r" (\d+\.\d+): ", line)
    if not stamp:
        continue
    tick = re.search(r"korvalen_tick_\d+_(\d+):", line)
    if tick:
        ticks[tick.group(1)] = float(stamp.group(1))
    started = re.search(r"filename=\S*started-by-(\d+)", line)
    if started and started.group(1) in ticks and started.group(1) not in done:
        done.add(started.group(1))
        print("tick_ms=%.3f" % ((float(stamp.group(1)) - ticks[started.group(1)]) * 1000))
PY
