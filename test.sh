#!/usr/bin/env bash
# Builds Korvalen and runs every test: a normal build with the desktop tests under X, then a build
# under AddressSanitizer and UndefinedBehaviorSanitizer with the headless tests.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test

jobs=$(nproc)

echo "== formatting"
git ls-files '*.cpp' '*.h' | xargs -r clang-format --dry-run -Werror

echo "== build"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test -j"$jobs"

xvfb_pid=
wm_pid=
cupsd_pid=
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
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

# The CUPS print test finds its job's PDF in this folder; start-cups.sh prints the process id of
# a scheduler it had to start.
export KORVALEN_CUPS_PDF_DIR=/var/spool/cups-pdf/korvalen
cupsd_pid=$(scripts/start-cups.sh "$KORVALEN_CUPS_PDF_DIR") || true

echo "== tests"
(cd build/test && ctest --output-on-failure -j"$jobs")

echo "== sanitizer build"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DKORVALEN_SANITIZE=ON -DKORVALEN_QT=OFF \
    -DKORVALEN_BENCH=OFF >/dev/null
cmake --build build/asan -j"$jobs"
echo "== sanitizer tests"
(cd build/asan && ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j"$jobs")
