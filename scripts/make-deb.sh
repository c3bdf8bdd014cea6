#!/usr/bin/env bash
# Builds the Debian package from scratch: a Release build in a fresh folder, then cpack, so no
# earlier build's settings or files reach it. The package, korvalen_<version>_<arch>.deb (the
# version ends in "+dirty" when the sources have changes not committed), is left in OUT_DIR,
# the current folder unless given. Install it with: sudo apt install ./korvalen_*.deb
# Usage: scripts/make-deb.sh [OUT_DIR]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
out_dir=$(mkdir -p "${1:-.}" && cd "${1:-.}" && pwd)
"$source_dir/scripts/install-deps.sh" deb

build=$(mktemp -d "${TMPDIR:-/tmp}/korvalen-deb-XXXXXX")
trap 'rm -rf "$build"' EXIT
cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORVALEN_TESTS=OFF \
    -DKORVALEN_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB -B "$build/package" >/dev/null)
for deb in "$build"/package/korvalen_*.deb; do
    mv "$deb" "$out_dir/"
    echo "Made $out_dir/${deb##*/}"
done
