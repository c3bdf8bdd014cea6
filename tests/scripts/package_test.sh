#!/usr/bin/env bash
# The Debian package of a build tree: cpack makes korvalen_<version>_<arch>.deb, "+dirty" in the
# version when the sources have changes not committed. Unpacked into a scratch root it holds the
# program and its links, the print module, the help file, the launcher, the icons, a metainfo
# file and a man page that validate; the program started there from its read-only folder keeps
# its schedule in the user's data folder. Installed with dpkg into a scratch root and removed
# again, it leaves nothing behind but a user's schedule file.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$(cd "$2" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/korvalen-package-XXXXXX")
cleanup() {
    chmod -R u+w "$scratch" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
export HOME=$scratch/home XDG_DATA_HOME=$scratch/home/data XDG_STATE_HOME=$scratch/home/state
export XDG_CONFIG_HOME=$scratch/home/config
mkdir -p "$HOME"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The package goes to a folder of its own, and so does cpack's staging.
(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) \
    || fail "cpack failed: $(cat "$scratch/cpack.log")"
version=$(sed -n 's/^project(korvalen VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
[ -z "$(git -C "$source_dir" status --porcelain)" ] || version=$version+dirty
deb=$scratch/out/korvalen_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb; made: $(ls "$scratch/out")"

listed=$(dpkg -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|')
for path in /usr/bin/korvalen /usr/bin/korvalen-autostart /usr/lib/korvalen/korvalen \
    /usr/lib/korvalen/korvalen-print.so /usr/lib/korvalen/korvalen.hlp \
    /usr/lib/korvalen/korvalen-autostart /usr/share/korvalen/korvalen.hlp \
    /usr/share/applications/korvalen.desktop /usr/share/icons/hicolor/scalable/apps/korvalen.svg \
    /usr/share/icons/hicolor/48x48/apps/korvalen.png \
    /usr/share/metainfo/org.korvalen.Korvalen.metainfo.xml /usr/share/man/man1/korvalen.1.gz; do
    grep -qxF "$path" <<<"$listed" || fail "the package holds no $path"
done
! grep -q 'korvalen-uninstall\|KORVALEN.INI' <<<"$listed" || fail "the package holds a per-user file"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6printsupport6 libcanberra0 libc6; do
    grep -q "$library" <<<"$depends" || fail "the dependencies lack $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version"

root=$scratch/root
dpkg -x "$deb" "$root"
said=$(appstreamcli validate --no-net "$root/usr/share/metainfo/org.korvalen.Korvalen.metainfo.xml" 2>&1) \
    || fail "the metainfo file does not validate: $said"
grep -q "<release version=\"${version%+dirty}\"" "$root/usr/share/metainfo/org.korvalen.Korvalen.metainfo.xml" \
    || fail "the metainfo file names another release"
said=$(desktop-file-validate "$root/usr/share/applications/korvalen.desktop" 2>&1) \
    || fail "the launcher does not validate: $said"
[ -z "$said" ] || fail "the launcher has hints: $said"
grep -qx 'Exec=korvalen' "$root/usr/share/applications/korvalen.desktop" || fail "the launcher's Exec"
# Every warning of groff counts; the page names the options, the files and the helpers.
man_page=$root/usr/share/man/man1/korvalen.1.gz
man --warnings -E UTF-8 -l -Tutf8 -Z "$man_page" >/dev/null 2>"$scratch/man.err" \
    || fail "man -l fails: $(cat "$scratch/man.err")"
[ ! -s "$scratch/man.err" ] || fail "the man page has warnings: $(cat "$scratch/man.err")"
page=$(MANWIDTH=80 MAN_KEEP_FORMATTING= man -l "$man_page" 2>&1 | col -b)
for said in '--history' '--list' 'KORVALEN.INI' 'korvalen-autostart' 'korvalen-uninstall' \
    'EXIT STATUS' 'XDG_DATA_HOME'; do
    grep -qF -- "$said" <<<"$page" || fail "the man page does not mention $said"
done

# The links lead to the program, which finds its help file beside it; its folder, marked as
# every user's, is not the user's even where the user owns it and may write in it (root), so the
# schedule file lives in the data folder.
[ "$(readlink -f "$root/usr/bin/korvalen")" = "$root/usr/lib/korvalen/korvalen" ] \
    || fail "/usr/bin/korvalen does not lead to the program"
[ -f "$root/usr/lib/korvalen/korvalen.hlp" ] || fail "the help file's link leads nowhere"
[ -f "$root/usr/lib/korvalen/system-install" ] || fail "the package does not mark its folder"
"$root/usr/bin/korvalen" --help >"$scratch/help.txt" || fail "korvalen --help fails"
grep -qxF "Schedule file: $XDG_DATA_HOME/korvalen/KORVALEN.INI" "$scratch/help.txt" \
    || fail "--help names another schedule file: $(grep Schedule "$scratch/help.txt")"
grep -qF "as Korvalen's folder $root/usr/lib/korvalen/ is not yours" "$scratch/help.txt" \
    || fail "--help does not say why: $(cat "$scratch/help.txt")"

# dpkg installs into a scratch root and removes again; the maintainer scripts, which only run
# ldconfig, run outside it with a stand-in that does nothing.
mkdir -p "$scratch/dpkg/var/lib/dpkg/updates" "$scratch/dpkg/var/lib/dpkg/info" "$scratch/stub"
touch "$scratch/dpkg/var/lib/dpkg/status"
printf '#!/bin/sh\nexit 0\n' >"$scratch/stub/ldconfig"
chmod +x "$scratch/stub/ldconfig"
run_dpkg() {
    PATH=$scratch/stub:$PATH dpkg --root="$scratch/dpkg" --force-not-root --force-depends \
        --force-script-chrootless "$@" >"$scratch/dpkg.log" 2>&1 \
        || fail "dpkg $*: $(cat "$scratch/dpkg.log")"
}
run_dpkg -i "$deb"
[ -x "$scratch/dpkg/usr/lib/korvalen/korvalen" ] || fail "dpkg -i installed no program"
schedule=$scratch/dpkg/home/ann/.local/share/korvalen/KORVALEN.INI
mkdir -p "${schedule%/*}"
printf '[Schedule1-Entry1]\r\nTitle=Kept\r\n' >"$schedule"
run_dpkg -r korvalen
left=$(cd "$scratch/dpkg" && find . -path ./var -prune -o \( -type f -o -type l \) -print)
[ "$left" = ./home/ann/.local/share/korvalen/KORVALEN.INI ] || fail "after dpkg -r: $left"
[ ! -e "$scratch/dpkg/usr" ] || fail "dpkg -r left folders: $(cd "$scratch/dpkg" && find usr)"
echo "package, its files, validators, man page, system layout and removal: ok"
