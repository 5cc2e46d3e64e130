#!/bin/sh
# Builds the browser version (scripts/build-web.sh) and plays it in headless
# Chromium through real touch events (page_test.js), then prints the frame
# time of the native window beside the page's, both drawn in software.
#
# usage: page_test.sh BUILD_DIR SCREENSHOT_DIR [BRINDLECOVE]
#
# Exits 77 (skipped) only when a tool it needs is missing and could not be
# installed; a build or a play that fails is a failure.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:?usage: page_test.sh BUILD_DIR SCREENSHOT_DIR [BRINDLECOVE]}
shots=${2:?usage: page_test.sh BUILD_DIR SCREENSHOT_DIR [BRINDLECOVE]}
app=${3:-}
log=$(mktemp "${TMPDIR:-/tmp}/brindlecove-web-build.XXXXXX")

started=$(date +%s)
if ! bash "$root/scripts/build-web.sh" "$build" >"$log" 2>&1; then
    for tool in emcc chromium node npm; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            tail -n 20 "$log"
            echo "SKIP: $tool is missing and scripts/build-web.sh could not install it"
            exit 77
        fi
    done
    cat "$log"
    echo "FAIL: scripts/build-web.sh failed"
    exit 1
fi
echo "web build: $(($(date +%s) - started)) s"
for f in index.wasm index.js index.data index.html; do
    echo "  $f: $(wc -c <"$build/page/$f") bytes, $(gzip -9c "$build/page/$f" | wc -c) gzip-compressed"
done

rm -rf "$shots"
node "$root/tests/web/page_test.js" "$build/page" "$shots"

# The native window's frame time in the same run, for comparison.
if [ -n "$app" ] && command -v Xvfb >/dev/null 2>&1; then
    work=$(mktemp -d "${TMPDIR:-/tmp}/brindlecove-web-native.XXXXXX")
    . "$root/tests/desktop/xvfb.sh"
    start_xvfb
    in_window "$app" --scene MainScene --store "$work/settings.db" --frames 600 --timing >/dev/null 2>"$work/err" || true
    grep "^frame timing" "$work/err" | sed 's/^/native window (Mesa software GL, MainScene): /' || true
fi
