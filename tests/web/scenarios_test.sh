#!/bin/sh
# Runs every scenario file on the wasm build of the headless driver under
# node and on the native build, and fails on any difference in what they
# print (or a failed check in either).
#
# usage: scenarios_test.sh BUILD_DIR BRINDLECOVE SCENARIO_DIR
#
# Exits 77 (skipped) only when a tool it needs is missing and could not be
# installed; a build that fails is a failure.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:?usage: scenarios_test.sh BUILD_DIR BRINDLECOVE SCENARIO_DIR}
app=${2:?usage: scenarios_test.sh BUILD_DIR BRINDLECOVE SCENARIO_DIR}
scenarios=${3:?usage: scenarios_test.sh BUILD_DIR BRINDLECOVE SCENARIO_DIR}
work=$(mktemp -d "${TMPDIR:-/tmp}/brindlecove-web-scenarios.XXXXXX")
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
[ "$different" -eq 0 ]
