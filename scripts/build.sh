#!/usr/bin/env bash
# Configures and builds into the given folder (default build/); extra
# arguments go to CMake. Optimised without debug info: debug info doubles
# the compile time, and the tests and the bot run the optimised game. One
# batch per folder part (unity build) cuts the compile time to a third.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DBC_UNITY_BUILD=ON "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
