#!/usr/bin/env bash
# Builds everything and runs every test with CTest (the content checker is one of them).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "$@"
