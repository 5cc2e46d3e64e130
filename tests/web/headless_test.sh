#!/bin/sh
# Runs every scenario file, and the bot's headless story from a fresh
# install to the end, on the wasm build of the headless game under node and
# on the native build, and fails on any difference in what they print (or a
# failed check, or a story not played to its end, in either).
#
# usage: headless_test.sh BUILD_DIR BRINDLECOVE SCENARIO_DIR
#
# Exits 77 (skipped) only when a tool it needs is missing and could not be
# installed; a build that fails is a failure.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:?usage: headless_test.sh BUILD_DIR BRINDLECOVE SCENARIO_DIR}
app=${2:?usage: headless_test.sh BUILD_DIR BRINDLECOVE SCENARIO_DIR}
scenarios=${3:?usage: headless_test.sh BUILD_DIR BRINDLECOVE SCENARIO_DIR}
work=$(mktemp -d "${TMPDIR:-/tmp}/brindlecove-web-headless.XXXXXX")
trap 'rm -rf "$work"' EXIT

if ! BC_WEB_NODE=1 bash "$root/scripts/build-web.sh" "$build" >"$work/build.log" 2>&1; then
    for tool in emcc node; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            tail -n 20 "$work/build.log"
            echo "SKIP: $tool is missing and scripts/build-web.sh could not install it"
            exit 77
        fi
    done
    cat "$work/build.log"
    echo "FAIL: scripts/build-web.sh failed"
    exit 1
fi

# This emscripten's output runs on node 20 only without its own fetch.
drive="node --no-experimental-fetch $build/node/brindlecove-drive.js"
same=0 different=0
for file in "$scenarios"/*.scn; do
    name=$(basename "$file" .scn)
    $drive drive --check "$file" >"$work/$name.wasm" 2>/dev/null || true
    "$app" drive --check "$file" >"$work/$name.native" 2>/dev/null || true
    if cmp -s "$work/$name.wasm" "$work/$name.native" && grep -q " 0 failed$" "$work/$name.native"; then
        same=$((same + 1))
    else
        different=$((different + 1))
        echo "$name: the wasm build and the native build differ (or a check failed):"
        diff "$work/$name.native" "$work/$name.wasm" | head -n 20 || true
        tail -n 1 "$work/$name.native"
    fi
done
echo "scenario files alike on wasm and native: $same, different: $different"

$drive autoplay >"$work/story.wasm" 2>/dev/null || true
"$app" autoplay >"$work/story.native" 2>/dev/null || true
story=0
if cmp -s "$work/story.wasm" "$work/story.native" && grep -q "^the story was played to its end$" "$work/story.native"; then
    echo "the headless story: alike on wasm and native ($(wc -l <"$work/story.native") lines), played to its end"
else
    story=1
    echo "the headless story differs between the wasm build and the native build (or was not played to its end):"
    diff "$work/story.native" "$work/story.wasm" | head -n 40 || true
    tail -n 3 "$work/story.native"
fi
[ "$different" -eq 0 ] && [ "$story" -eq 0 ]
