#!/usr/bin/env bash
# Re-pins the determinism digest after a change of behaviour made on purpose:
#   scripts/pin-digest.sh [build-folder]
# It plays stages 0-14 with the bot headless and writes the SHA-256 of its
# output to tests/autoplay/stages.digest (checked by the test autoplay.digest).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
"$dir/src/app/brindlecove" autoplay --stages 0-14 | sha256sum | cut -d' ' -f1 > tests/autoplay/stages.digest
echo "pinned $(cat tests/autoplay/stages.digest)"
