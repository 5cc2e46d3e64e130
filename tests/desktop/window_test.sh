#!/bin/sh
# Runs the game window on a virtual X server (Xvfb, 1280x720x24) with Mesa's
# software OpenGL for 120 frames and checks the screenshot: the window's
# size, and something drawn in both the world and the HUD.
#
# usage: window_test.sh BRINDLECOVE [SCENE] [OUTPUT.png]
set -eu
app=${1:?usage: window_test.sh BRINDLECOVE [SCENE] [OUTPUT.png]}
scene=${2:-MainScene}
work=$(mktemp -d "${TMPDIR:-/tmp}/brindlecove-window-test.XXXXXX")
out=${3:-$work/window.png}
here=$(dirname "$0")
. "$here/xvfb.sh"
start_xvfb

rm -f "$out"
in_window "$app" --scene "$scene" --store "$work/settings.db" --frames 120 --screenshot "$out"
[ -f "$out" ] || { echo "FAIL: no screenshot written to $out"; exit 1; }
python3 "$here/png_check.py" "$out" 1280 720 4
