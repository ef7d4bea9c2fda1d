#!/usr/bin/env bash
# Builds the game in release mode and starts it in a window. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target petaldays
exec build/petaldays "$@"
