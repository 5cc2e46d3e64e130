#!/usr/bin/env bash
# The game frame's cost per stage, in instructions, with the bot's own work
# left out: runs bench/autoplay_bench once under callgrind, collecting only
# inside the engine's frames, one dump per stage.
#   scripts/frame-cost.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg" \
    "$dir/bench/autoplay_bench" --benchmark_filter='Stages0To14/iterations:1' > /dev/null 2> "$out/log"
printf '%5s %8s %15s %12s\n' stage frames instructions per-frame
for f in "$out"/cg.*; do
    awk '/^desc: Trigger: Client Request: stage/ { stage = $6; sub(":", "", stage); frames = $7 }
         /^(summary|totals):/ { total = $2 }
         END { if (frames) printf "%5s %8d %15d %12d\n", stage, frames, total, total / frames }' "$f"
done | sort -n
