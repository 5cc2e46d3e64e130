#!/bin/sh
# Plays a window scenario (brindlecove window-check) on a virtual X server
# with Mesa's software OpenGL. Each scenario may be played more than once on
# the same settings file (a restart), one run per FILE given.
#
# The scenarios check the window's input and the game's flow, not its look:
# they run in a 640x360 window at the lowest graphics quality, about a
# sixth of the drawing of a full window at high quality, and every step
# waits on frames or on what the window showed, never on time.
#
# usage: window_check.sh BRINDLECOVE FILE...
set -eu
app=${1:?usage: window_check.sh BRINDLECOVE FILE...}
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/brindlecove-window-check.XXXXXX")
here=$(dirname "$0")
. "$here/xvfb.sh"
start_xvfb
for file in "$@"; do
    in_window "$app" window-check "$file" --store "$work/settings.db" --quality low --size 640x360
done
