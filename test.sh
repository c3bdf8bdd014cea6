#!/usr/bin/env bash
# Builds Korvalen and runs every test: a normal build, checked with clang-tidy, with the desktop
# tests under X, then a build under AddressSanitizer and UndefinedBehaviorSanitizer with the
# headless tests. Warnings are errors in both builds. KORVALEN_JOBS limits the parallel jobs
# (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test

jobs=${KORVALEN_JOBS:-$(nproc)}

echo "== formatting"
git ls-files '*.cpp' '*.h' | xargs -r clang-format --dry-run -Werror

echo "== build"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVALEN_WERROR=ON >/dev/null
cmake --build build/test -j"$jobs"

echo "== clang-tidy"
# The checks are in .clang-tidy; the compiler's flags come from the build's compile_commands.json.
git ls-files '*.cpp' | xargs -r -P"$jobs" -n 4 clang-tidy -p build/test --quiet 2>&1 \
    | { grep -v '^[0-9]* warnings\? generated\.$' || true; }

xvfb_pid=
cupsd_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null || true
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    # Xvfb picks a free display number and writes it to the descriptor given.
    exec {display_fd}<> <(:)
    Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    read -r -t 20 display_number <&"$display_fd"
    exec {display_fd}>&-
    export DISPLAY=:$display_number
fi

# The CUPS print test finds its job's PDF in this folder; start-cups.sh prints the process id of
# a scheduler it had to start.
export KORVALEN_CUPS_PDF_DIR=/var/spool/cups-pdf/korvalen
cupsd_pid=$(scripts/start-cups.sh "$KORVALEN_CUPS_PDF_DIR") || true

echo "== tests"
(cd build/test && ctest --output-on-failure -j"$jobs")

echo "== sanitizer build"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DKORVALEN_SANITIZE=ON -DKORVALEN_QT=OFF \
    -DKORVALEN_WERROR=ON -DKORVALEN_BENCH=OFF >/dev/null
cmake --build build/asan -j"$jobs"
echo "== sanitizer tests"
(cd build/asan && ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j"$jobs")
