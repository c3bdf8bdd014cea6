#!/usr/bin/env bash
# cmake --install into a fresh HOME: the program folder, the link, the launcher (it validates and
# its Exec line starts the program), the theme's icons and an autostart entry (it validates);
# then the uninstall takes all of it away but the schedule file. A prefix with a blank in it
# gets a quoted Exec line that still starts the program; one with a line break and a tab an
# escaped one, and no autostart entry. The autostart takes one set at a time.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
home=$(mktemp -d "${TMPDIR:-/tmp}/korvalen-install-XXXXXX")
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
export XDG_STATE_HOME=$home/.local/state

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# desktop-file-validate says nothing about a file without faults.
validate() {
    local said
    said=$(desktop-file-validate "$1" 2>&1) || fail "$1 does not validate: $said"
    [ -z "$said" ] || fail "$1 has hints: $said"
}

# The words of a desktop file's Exec line; its quoting is that of the shell for these paths.
exec_words() {
    local line
    line=$(sed -n 's/^Exec=//p' "$1")
    [ -n "$line" ] || fail "$1 has no Exec line"
    eval "words=($line)"
}

png_width() {
    local bytes
    read -r -a bytes < <(od -An -j16 -N4 -tu1 "$1")
    echo $(((bytes[0] << 24) + (bytes[1] << 16) + (bytes[2] << 8) + bytes[3]))
}

install_into() {
    cmake --install "$build" --prefix "$1" >/dev/null || fail "cmake --install into $1 failed"
}

prefix=$home/.local
program_dir=$prefix/share/korvalen
install_into "$prefix"

for file in korvalen korvalen-print.so korvalen.hlp korvalen.svg korvalen-autostart korvalen-uninstall; do
    [ -f "$program_dir/$file" ] || fail "no $program_dir/$file"
done
[ -x "$program_dir/korvalen" ] || fail "the program is not executable"
[ "$(readlink -f "$prefix/bin/korvalen")" = "$program_dir/korvalen" ] \
    || fail "$prefix/bin/korvalen does not lead to the program"

man -l "$prefix/share/man/man1/korvalen.1" 2>/dev/null | grep -q 'korvalen-autostart' \
    || fail "no man page in $prefix/share/man/man1"

launcher=$prefix/share/applications/korvalen.desktop
validate "$launcher"
grep -qx 'Categories=Utility;Clock;' "$launcher" || fail "the launcher's categories"
grep -qx 'Icon=korvalen' "$launcher" || fail "the launcher's icon"
exec_words "$launcher"
[ "${words[0]}" = "$program_dir/korvalen" ] || fail "the launcher starts ${words[0]}"
"${words[@]}" --help | grep -qxF "Schedule file: $program_dir/KORVALEN.INI" \
    || fail "the launcher's program does not keep its schedule in $program_dir"

icons=$prefix/share/icons/hicolor
python3 -c 'import sys, xml.etree.ElementTree as t; r = t.parse(sys.argv[1]).getroot(); sys.exit(0 if r.tag.endswith("svg") and len(r) > 100 else 1)' \
    "$icons/scalable/apps/korvalen.svg" || fail "the scalable icon is no SVG drawing"
for size in 16 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/korvalen.png
    [ -f "$png" ] || fail "no $png"
    [ "$(png_width "$png")" = "$size" ] || fail "$png is $(png_width "$png") pixels wide"
done

"$prefix/bin/korvalen-autostart" add 3 >/dev/null
entry=$XDG_CONFIG_HOME/autostart/korvalen-3.desktop
validate "$entry"
exec_words "$entry"
[ "${words[*]}" = "$program_dir/korvalen 3" ] || fail "the autostart entry starts ${words[*]}"
"$prefix/bin/korvalen-autostart" remove 3 >/dev/null
[ ! -e "$entry" ] || fail "the autostart entry was not removed"
"$prefix/bin/korvalen-autostart" add 3 >/dev/null
"$prefix/bin/korvalen-autostart" add 0 2>/dev/null && fail "set 0 was taken"
"$prefix/bin/korvalen-autostart" add 5 6 2>/dev/null && fail "add 5 6 was taken"
[ ! -e "$XDG_CONFIG_HOME/autostart/korvalen-5.desktop" ] || fail "add 5 6 wrote an entry"

printf '[Schedule3-Entry1]\r\nTitle=Kept\r\n' >"$program_dir/KORVALEN.INI"
touch "$program_dir/KORVALEN.INI.lock" "$program_dir/KORVALEN.INI.sets.lock"
"$prefix/bin/korvalen-uninstall" >/dev/null
left=$(cd "$home" && find . \( -type f -o -type l \) | sort)
kept=$(printf '%s\n' ./.local/share/korvalen/KORVALEN.INI ./.local/share/korvalen/KORVALEN.INI.lock \
    ./.local/share/korvalen/KORVALEN.INI.sets.lock)
[ "$left" = "$kept" ] || fail "after the uninstall: $left"
grep -q 'Title=Kept' "$program_dir/KORVALEN.INI" || fail "the schedule file changed"

blank_prefix="$home/my programs/.local"
install_into "$blank_prefix"
validate "$blank_prefix/share/applications/korvalen.desktop"
exec_words "$blank_prefix/share/applications/korvalen.desktop"
"${words[@]}" --version | grep -q '^Korvalen ' || fail "the quoted Exec line does not start the program"
"$blank_prefix/bin/korvalen-autostart" add 2 >/dev/null
validate "$XDG_CONFIG_HOME/autostart/korvalen-2.desktop"
exec_words "$XDG_CONFIG_HOME/autostart/korvalen-2.desktop"
[ "${words[*]}" = "$blank_prefix/share/korvalen/korvalen 2" ] || fail "the autostart entry starts ${words[*]}"

# A line break and a tab in the prefix: the launcher's Exec line has them escaped and validates;
# an autostart entry is refused with the reason; the uninstall takes no other install's entry.
odd_prefix="$home/my programs"$'\n\t'"odd/.local"
install_into "$odd_prefix"
validate "$odd_prefix/share/applications/korvalen.desktop"
grep -qxF "Exec=\"$home/my programs\\n\\todd/.local/share/korvalen/korvalen\"" \
    "$odd_prefix/share/applications/korvalen.desktop" || fail "the launcher's Exec line: $(grep '^Exec=' "$odd_prefix/share/applications/korvalen.desktop")"
said=$("$odd_prefix/bin/korvalen-autostart" add 4 2>&1) && fail "an autostart entry was written for $odd_prefix"
grep -q 'line break, tab' <<<"$said" || fail "the refusal does not say why: $said"
[ ! -e "$XDG_CONFIG_HOME/autostart/korvalen-4.desktop" ] || fail "a refused autostart entry was written"
"$odd_prefix/bin/korvalen-uninstall" >/dev/null
[ ! -e "$odd_prefix/share/korvalen" ] || fail "the program folder of $odd_prefix stays"
[ -e "$XDG_CONFIG_HOME/autostart/korvalen-2.desktop" ] || fail "the uninstall took another install's autostart entry"

"$blank_prefix/bin/korvalen-uninstall" >/dev/null
[ ! -e "$blank_prefix/share/korvalen" ] || fail "the program folder stays without a schedule file"
[ ! -e "$XDG_CONFIG_HOME/autostart/korvalen-2.desktop" ] || fail "the autostart entry stays"
echo "install, launcher, icons, autostart and uninstall: ok"
