#!/usr/bin/env bash
# ./run.sh twice with a fresh HOME on an already built tree: the second run compiles nothing, the
# program it starts is the installed one, whose folder holds the schedule file, and a schedule
# file left in the build folder by an older run moves there once. The installed program's build
# date is the last commit's.
# Usage: run_sh_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$2
home=$(mktemp -d "${TMPDIR:-/tmp}/korvalen-run-XXXXXX")
old=$build/KORVALEN.INI
# A schedule file of the user's own in the build folder is put back afterwards.
[ -e "$old" ] && mv "$old" "$home/users-schedule"
restore() {
    rm -f "$old"
    [ -e "$home/users-schedule" ] && mv "$home/users-schedule" "$old"
    rm -rf "$home"
}
trap restore EXIT
export HOME=$home
unset XDG_STATE_HOME
program_dir=$home/.local/share/korvalen

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

run() { KORVALEN_BUILD_DIR=$build "$source_dir/run.sh" "$@" 2>&1; }

printf '[Schedule1-Entry1]\r\nTitle=From the build folder\r\n' >"$old"
first=$(run --help) || fail "the first run failed: $first"
printf '%s\n' "$first" | grep -qxF "Schedule file: $program_dir/KORVALEN.INI" \
    || fail "the first run did not start the installed program: $first"
[ ! -e "$old" ] || fail "the old schedule file stayed in the build folder"
grep -q 'From the build folder' "$program_dir/KORVALEN.INI" || fail "the old schedule was not moved"

printf '[Schedule1-Entry1]\r\nTitle=Newer\r\n' >"$old"
second=$(run --version) || fail "the second run failed: $second"
printf '%s\n' "$second" | grep -E 'Building|Linking' && fail "the second run compiled"
printf '%s\n' "$second" | grep -q '^Korvalen ' || fail "the second run did not start the program"
grep -q 'From the build folder' "$program_dir/KORVALEN.INI" || fail "the schedule file moved twice"
[ -e "$old" ] || fail "a second schedule file was taken from the build folder"

if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git -C "$source_dir" rev-parse HEAD >/dev/null 2>&1; then
    date=$(TZ=UTC git -C "$source_dir" log -1 --format=%cd --date=format-local:'%m/%d/%y %H:%M:%S')
    grep -aqF "build_id.cpp $date" "$program_dir/korvalen" \
        || fail "the build date is not the last commit's, $date"
fi
echo "run.sh twice: ok"
