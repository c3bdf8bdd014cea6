#!/usr/bin/env bash
# Builds Korvalen and runs every test: a normal build, checked with clang-tidy, with all tests
# (the desktop ones under X), then a build under AddressSanitizer and UndefinedBehaviorSanitizer
# with all tests again. Warnings are errors in both builds. The CUPS print test prints to a
# scheduler of its own in a temporary folder; nothing outside that folder and the build folder
# is left changed. KORVALEN_JOBS limits the parallel jobs (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test

jobs=${KORVALEN_JOBS:-$(nproc)}

echo "== formatting"
git ls-files '*.cpp' '*.h' | xargs -r clang-format --dry-run -Werror
echo "== include order"
scripts/check-includes.py

echo "== build"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVALEN_WERROR=ON >/dev/null
cmake --build build/test -j"$jobs"

echo "== clang-tidy"
# The checks are in .clang-tidy; the compiler's flags come from the build's compile_commands.json.
git ls-files '*.cpp' | xargs -r -P"$jobs" -n 4 clang-tidy -p build/test --quiet 2>&1 \
    | { grep -v '^[0-9]* warnings\? generated\.$' || true; }

xvfb_pid=
wm_pid=
cupsd_pid=
cups_dir=
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    if [ -n "$cupsd_pid" ]; then
        # The scheduler is not this shell's child: wait for it to go, at most five seconds.
        kill "$cupsd_pid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$cupsd_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$cupsd_pid" 2>/dev/null || true
    fi
    [ -z "$cups_dir" ] || rm -rf "$cups_dir"
}
trap cleanup EXIT
. scripts/private-display.sh
if [ -z "${DISPLAY:-}" ]; then
    start_private_display
    # The desktop tests run under a real window manager, which frames windows and decides who
    # gets the focus; it is up once it announces itself on the root window.
    if command -v openbox >/dev/null; then
        openbox --sm-disable >/dev/null 2>&1 &
        wm_pid=$!
        for _ in $(seq 50); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.1
        done
    fi
fi

# The CUPS print test finds the scheduler through CUPS_SERVER and its job's PDF in
# KORVALEN_CUPS_PDF_DIR; without them it skips, and start-private-cups.sh has said why.
cups_dir=$(mktemp -d "${TMPDIR:-/tmp}/korvalen-cups.XXXXXX")
if cupsd_pid=$(scripts/start-private-cups.sh "$cups_dir"); then
    export CUPS_SERVER=$cups_dir/cups.sock KORVALEN_CUPS_PDF_DIR=$cups_dir/out
else
    cupsd_pid=
fi

echo "== tests"
(cd build/test && ctest --output-on-failure -j"$jobs")

echo "== sanitizer build"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DKORVALEN_SANITIZE=ON -DKORVALEN_WERROR=ON \
    -DKORVALEN_BENCH=OFF >/dev/null
cmake --build build/asan -j"$jobs"
echo "== sanitizer tests"
# The desktop tests' programs inherit these settings. Leaks that libraries below Qt keep until
# the end are listed in the suppressions file. The programs started under faketime have its
# library preloaded ahead of the sanitizer's, which the link order check would refuse.
lsan_suppressions=$PWD/scripts/lsan-third-party.supp
(cd build/asan && ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:verify_asan_link_order=0 \
    LSAN_OPTIONS=suppressions=$lsan_suppressions UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure -j"$jobs")
