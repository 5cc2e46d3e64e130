#!/bin/sh
# Runs the game window under Xvfb with Mesa's software OpenGL for 120 frames
# and checks the screenshot: the window's size, and something drawn in both
# the world and the HUD.
#
# usage: window_test.sh BRINDLECOVE [SCENE] [OUTPUT.png]
set -eu
app=${1:?usage: window_test.sh BRINDLECOVE [SCENE] [OUTPUT.png]}
scene=${2:-MainScene}
out=${3:-${TMPDIR:-/tmp}/brindlecove-window-test-$$.png}
here=$(dirname "$0")
store=${TMPDIR:-/tmp}/brindlecove-window-test-$$.db

command -v xvfb-run >/dev/null || { echo "SKIP: xvfb-run is not installed"; exit 77; }
rm -f "$out"
LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x720x24" \
    "$app" --scene "$scene" --store "$store" --frames 120 --screenshot "$out"
rm -f "$store" "$store-wal" "$store-shm"
[ -f "$out" ] || { echo "FAIL: no screenshot written to $out"; exit 1; }
python3 "$here/png_check.py" "$out" 1280 720 4
