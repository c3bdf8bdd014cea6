#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing needs, when they are missing.
# Usage: scripts/install-deps.sh run|test|deb   (deb: what scripts/make-deb.sh needs)
set -euo pipefail

packages=(cmake g++ pkg-config qt6-base-dev libcanberra-dev sound-theme-freedesktop libx11-dev libxss-dev
    libsystemd-dev libqt6svg6 qt6-gtk-platformtheme qt6-wayland)
if [ "${1:-run}" = test ]; then
    packages+=(libgtest-dev libgmock-dev googletest libbenchmark-dev xvfb xauth xdotool x11-utils weston xwayland
        poppler-utils imagemagick clang-format clang-tidy python3 cups-daemon cups-client openbox dunst
        dbus-daemon dbus-bin desktop-file-utils at-spi2-core python3-pyatspi dbus adwaita-qt6 faketime
        dpkg-dev file appstream man-db groff-base bsdextrautils)
fi

if [ "${1:-run}" = deb ]; then
    packages+=(dpkg-dev file)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Missing packages: ${missing[*]} (run as root or install sudo)" >&2; exit 1; }
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
