#!/usr/bin/env bash
# The long form of the proofs under faults; ./test.sh runs the quick form of each. Takes about
# half an hour: 8 writers of 500 saves, 200 killed saves, 10,000 program starts, the fault
# places, each fuzz target for ten minutes (clang, libFuzzer, ASan, UBSan), the bad-input table
# and the started programs at real start-up, and a soak through a faked week.
# Usage: scripts/prove-long.sh [FUZZ_SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/gtest-step.sh
fuzz_seconds=${1:-600}
scripts/install-deps.sh test
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test -j8
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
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
echo "== fuzzing, $fuzz_seconds s a target"
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DKORVALEN_FUZZ=ON -DKORVALEN_SANITIZE=ON \
    -DKORVALEN_QT=OFF -DKORVALEN_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz -j8 --target ini_fuzz schedule_fuzz
for target in ini_fuzz:corpus schedule_fuzz:schedule_corpus; do
    # New inputs go to a scratch folder; the committed corpus stays as it is.
    scratch=$(mktemp -d)
    # Saves sync; a tmpfs keeps that quick.
    [ -d /dev/shm ] && export TMPDIR=/dev/shm
    "build/fuzz/tests/fuzz/${target%%:*}" -max_total_time="$fuzz_seconds" -timeout=10 \
        -print_final_stats=1 "$scratch" "tests/fuzz/${target#*:}"
    rm -rf "$scratch"
done
echo "== soak: a faked week"
scripts/prove-soak.sh build/test/korvalen 7 1000
echo "all long proofs passed"
