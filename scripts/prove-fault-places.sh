#!/usr/bin/env bash
# Runs the schedule's fault-place tests in a mount namespace of their own: a 256 KiB tmpfs for the
# full disk, a schedule file and a folder bind-mounted read-only (which holds for root too).
# Usage: scripts/prove-fault-places.sh KORVALEN_TESTS_EXECUTABLE
# Exits 77 (skipped) with the reason when no private mount namespace or tmpfs can be had.
set -euo pipefail
if [ "${1:-}" != --inside ]; then
    tests=$(readlink -f "$1")
    namespace=(unshare -m --propagation private)
    [ "$(id -u)" -eq 0 ] || namespace=(unshare -r -m --propagation private)
    if ! "${namespace[@]}" true 2>/dev/null; then
        echo "skipped: no private mount namespace (unshare -m) for a small tmpfs"
        exit 77
    fi
    exec "${namespace[@]}" "$0" --inside "$tests"
fi
tests=$2
. "$(dirname "$0")/gtest-step.sh"
root=$(mktemp -d /tmp/korvalen-fault-places-XXXXXX)
cleanup() {
    umount "$root/read-only" "$root/read-only-file/KORVALEN.INI" "$root/full" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT
mkdir "$root/full" "$root/read-only-file" "$root/read-only"
if ! mount -t tmpfs -o size=256k tmpfs "$root/full"; then
    echo "skipped: cannot mount a tmpfs here"
    exit 77
fi
schedule=$'; kept as it is\r\n[Schedule1-Entry1]\r\nTitle=Backup\r\nEnabled=0\r\n[Schedule1-Entry2]\r\nTitle=Mail\r\nEnabled=0\r\n[Schedule1-Entry3]\r\nTitle=Tea\r\nEnabled=0\r\n[Schedule2-Entry1]\r\nTitle=Another copy'"'"$'s\r\nEnabled=1\r\n'
printf '%s' "$schedule" >"$root/read-only-file/KORVALEN.INI"
printf '%s' "$schedule" >"$root/read-only/KORVALEN.INI"
mount --bind "$root/read-only-file/KORVALEN.INI" "$root/read-only-file/KORVALEN.INI"
mount -o remount,bind,ro "$root/read-only-file/KORVALEN.INI"
mount --bind "$root/read-only" "$root/read-only"
mount -o remount,bind,ro "$root/read-only"
export KORVALEN_FULL_DISK_DIR=$root/full KORVALEN_READ_ONLY_FILE_DIR=$root/read-only-file \
    KORVALEN_READ_ONLY_DIR=$root/read-only
# All places in one process: each test starts from a fresh copy's state, whose told-once flag
# for a failed save is clear again.
run_tests "$tests" 'Places/FaultPlaces.*:ReadOnlyProgramMount.*'
