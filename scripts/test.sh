#!/usr/bin/env bash
# Builds and runs the whole test suite (unit tests, scenario files, the
# window test under Xvfb, the bot).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
scripts/build.sh "$dir" "$@"
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 900
