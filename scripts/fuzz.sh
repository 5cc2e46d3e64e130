#!/usr/bin/env bash
# Builds the driver's libFuzzer target (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, -O1, only the libraries it links) in its own
# folder, runs the kept crash inputs once each, then fuzzes for the given
# number of seconds (default 120), seeded with the scenario files. Any crash,
# sanitizer report, leak or timeout fails the run; its input is left in
# DIR/crashes. Usage: scripts/fuzz.sh [SECONDS] [DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}
dir=${2:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1 \
    -DBC_UNITY_BUILD=ON -DBC_FUZZ=ON -DBC_BUILD_TESTS=OFF -DBC_BUILD_BENCH=OFF -DBC_BUILD_DESKTOP=OFF >/dev/null
cmake --build "$dir" --target fuzz_driver --parallel "${JOBS:-$(nproc)}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fuzzer=$dir/fuzz/fuzz_driver
"$fuzzer" fuzz/regressions/*.txt

# The corpus grows in a folder of the build; the seeds are only read.
mkdir -p "$dir/corpus" "$dir/crashes"
"$fuzzer" -max_total_time="$seconds" -max_len=8192 -timeout=30 -rss_limit_mb=4096 \
    -dict=fuzz/driver.dict -artifact_prefix="$dir/crashes/" -print_final_stats=1 "$dir/corpus" tests/scenarios fuzz/regressions
