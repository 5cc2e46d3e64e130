#!/bin/sh
# Runs the game window on a virtual X server (Xvfb, 1280x720x24) with Mesa's
# software OpenGL for 120 frames and checks the screenshot: the window's
# size, and something drawn in both the world and the HUD.
#
# usage: window_test.sh BRINDLECOVE [SCENE] [OUTPUT.png]
#
# Xvfb picks a free display itself (-displayfd) rather than through
# xvfb-run -a, whose guess of a free number races with other test runs.
set -eu
app=${1:?usage: window_test.sh BRINDLECOVE [SCENE] [OUTPUT.png]}
scene=${2:-MainScene}
work=$(mktemp -d "${TMPDIR:-/tmp}/brindlecove-window-test.XXXXXX")
out=${3:-$work/window.png}
here=$(dirname "$0")

command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

rm -f "$out"
DISPLAY=:$(head -n 1 "$work/display") LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
    "$app" --scene "$scene" --store "$work/settings.db" --frames 120 --screenshot "$out"
[ -f "$out" ] || { echo "FAIL: no screenshot written to $out"; exit 1; }
python3 "$here/png_check.py" "$out" 1280 720 4
