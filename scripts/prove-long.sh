#!/usr/bin/env bash
# The long form of the proofs under faults; ./test.sh runs the quick form of each. Takes about
# 22 minutes: 16 writers of 500 saves, 200 killed saves, 10,000 program starts, the fault places,
# each fuzz target for ten minutes, the two side by side (clang, libFuzzer, ASan, UBSan), the
# bad-input table and the started programs at real start-up, and a soak through a faked week.
# Usage: scripts/prove-long.sh [FUZZ_SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/gtest-step.sh
fuzz_seconds=${1:-600}
scripts/install-deps.sh test
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test -j8
xvfb_pid=
fuzzer_pids=()
cleanup() {
    for pid in "${fuzzer_pids[@]}" $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    . scripts/private-display.sh
    start_private_display
fi

echo "== concurrency, crashes, program starts (long form)"
KORVALEN_PROOF=long run_tests build/test/tests/korvalen_layer_tests \
    'ConcurrentWriters.*:TemporaryFiles.SavesKilled*:WinExecTest.ManyStarts*'
echo "== full disk and read-only places"
scripts/prove-fault-places.sh build/test/tests/korvalen_tests
echo "== clock faults"
run_tests build/test/tests/korvalen_tests 'Clock/ClockFaults.*'
echo "== bad input and started programs at real start-up"
run_tests build/test/tests/korvalen_desktop_tests 'Inputs/BadInputAtStart.*:Endings/StartedPrograms.*'
echo "== fuzzing, $fuzz_seconds s a target, the targets side by side"
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DKORVALEN_FUZZ=ON -DKORVALEN_SANITIZE=ON \
    -DKORVALEN_QT=OFF -DKORVALEN_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz -j8 --target ini_fuzz schedule_fuzz
# Saves sync; a tmpfs keeps that quick.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
# New inputs go to a scratch folder; the committed corpus stays as it is.
fuzz_work=$(mktemp -d)
targets=(ini_fuzz:corpus schedule_fuzz:schedule_corpus)
for target in "${targets[@]}"; do
    name=${target%%:*}
    mkdir "$fuzz_work/$name"
    "build/fuzz/tests/fuzz/$name" -max_total_time="$fuzz_seconds" -timeout=10 \
        -print_final_stats=1 "$fuzz_work/$name" "tests/fuzz/${target#*:}" \
        >"$fuzz_work/$name.log" 2>&1 &
    fuzzer_pids+=($!)
done
fuzz_failed=0
for index in "${!targets[@]}"; do
    name=${targets[$index]%%:*}
    if wait "${fuzzer_pids[$index]}"; then
        echo "-- $name"
        grep '^stat::' "$fuzz_work/$name.log" || true
    else
        echo "-- $name failed:"
        cat "$fuzz_work/$name.log"
        fuzz_failed=1
    fi
done
fuzzer_pids=()
rm -rf "$fuzz_work"
[ "$fuzz_failed" -eq 0 ]
echo "== soak: a faked week"
scripts/prove-soak.sh build/test/korvalen 7 1000
echo "all long proofs passed"
