#!/usr/bin/env bash
# Builds Korvalen (Release), installs it for this user in ~/.local and starts the installed copy
# on schedule set SET (default 1), so that the schedule file lives beside the installed program
# and survives rebuilds. KORVALEN_BUILD_DIR names another build folder than build/release.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh run

build=${KORVALEN_BUILD_DIR:-build/release}
prefix=$HOME/.local
program_dir=$prefix/share/korvalen

# Configured once; later builds configure again by themselves when the build files change.
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORVALEN_TESTS=OFF -DKORVALEN_BENCH=OFF \
        >/dev/null
fi
cmake --build "$build" -j"$(nproc)"
# Only what the install changed is listed.
if ! installed=$(cmake --install "$build" --prefix "$prefix" 2>&1); then
    printf '%s\n' "$installed" >&2
    exit 1
fi
printf '%s\n' "$installed" | grep '^-- Installing:' || true

# Older runs kept the schedule file in the build folder; it moves to the installed folder once,
# while that has none. Its lock files stay behind: they guard nothing there any more.
if [ -f "$build/KORVALEN.INI" ] && [ ! -e "$program_dir/KORVALEN.INI" ]; then
    mv "$build/KORVALEN.INI" "$program_dir/KORVALEN.INI"
    echo "Moved the schedule file from $build/KORVALEN.INI to $program_dir/KORVALEN.INI"
fi

exec "$program_dir/korvalen" "$@"
