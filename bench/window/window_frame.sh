#!/bin/sh
# Runs the window frame benchmark under a virtual X server (1280x720x24)
# with Mesa's software OpenGL, as the window tests do:
#   sh bench/window/window_frame.sh build/bench/window_frame_bench [ARGS...]
set -eu
work=$(mktemp -d)
. "$(dirname "$0")/../../tests/desktop/xvfb.sh"
start_xvfb
in_window "$@"
