#!/usr/bin/env bash
# Builds Korvalen (Release) and starts it on schedule set SET (default 1).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKORVALEN_TESTS=OFF -DKORVALEN_BENCH=OFF >/dev/null
cmake --build build/release --target korvalen -j"$(nproc)"
exec build/release/korvalen "$@"
