#!/usr/bin/env bash
# Measures Korvalen beside its floors and prints the table of bench/README.md: the schedule
# store's load and save at 10, 1,000 and 10,000 sets, start-up to the main window mapped, memory,
# idle wake-ups and CPU, and how late a due entry starts or rings after its minute's first second.
# Usage: bench/run.sh [PAIRS] (default 15 interleaved start-up pairs; idle takes two minutes each).
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-15}
build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVALEN_TESTS=OFF >/dev/null
cmake --build "$build" -j8 --target korvalen korvalen_bench korvalen_desktop_bench floor_window window_probe \
    map_watch >/dev/null
work=$(mktemp -d /tmp/korvalen-bench-run-XXXXXX)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
. scripts/private-display.sh
start_private_display
export XDG_RUNTIME_DIR=$work/runtime && mkdir -m 700 "$XDG_RUNTIME_DIR"
# The run records of the program's starts stay in the work folder.
export XDG_STATE_HOME=$work/state
probe=$build/bench/tools/window_probe
floor=$build/bench/floor/floor_window

# The program installed in a folder of its own with five switched-off entries of set 1.
mkdir "$work/app" && cp "$build/korvalen" "$build/korvalen-print.so" "$build/korvalen.hlp" "$work/app/"
for entry in 1 2 3 4 5; do
    printf '[Schedule1-Entry%s]\r\nTitle=Program %s\r\nEnabled=0\r\n' $entry $entry
done >"$work/app/KORVALEN.INI"

echo "store: interleaved repetitions" >&2
"$build/bench/korvalen_bench" --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.2 --benchmark_report_aggregates_only=true --benchmark_format=json \
    >"$work/store.json" 2>/dev/null

echo "list panel on the desktop: interleaved repetitions" >&2
"$build/bench/desktop/korvalen_desktop_bench" --benchmark_repetitions=15 \
    --benchmark_enable_random_interleaving=true --benchmark_min_time=0.2 \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$work/panel.json" 2>/dev/null

echo "start-up and memory: $pairs interleaved pairs" >&2
: >"$work/desktop.txt"
for ((pair = 0; pair < pairs; ++pair)); do
    # The order alternates, so neither program always runs on a warmer cache.
    for which in $([ $((pair % 2)) -eq 0 ] && echo "floor korvalen" || echo "korvalen floor"); do
        if [ "$which" = floor ]; then
            "$probe" "$floor" | sed "s/^/floor /" >>"$work/desktop.txt"
        else
            "$probe" "$work/app/korvalen" 1 | sed "s/^/korvalen /" >>"$work/desktop.txt"
        fi
    done
done

echo "idle: two minutes each" >&2
"$probe" --idle-s 120 "$floor" | sed "s/^/idle-floor /" >>"$work/desktop.txt"
"$probe" --idle-s 120 "$work/app/korvalen" 1 | sed "s/^/idle-korvalen /" >>"$work/desktop.txt"

echo "the minute to the start and the alarm box: up to two minutes" >&2
# On an X server of its own, which no copy started above has used.
kill "$xvfb_pid" 2>/dev/null || true
start_private_display
bench/minute_to_start.sh "$build/korvalen" "$build/bench/tools/map_watch" "$work/tick" >"$work/tick.txt" || true

python3 bench/table.py "$work/store.json" "$work/desktop.txt" "$work/tick.txt" "$work/panel.json"
