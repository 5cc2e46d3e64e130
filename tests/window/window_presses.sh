#!/bin/sh
# Runs the window press tests on a virtual X server (see ../desktop/xvfb.sh).
# usage: window_presses.sh TEST_PROGRAM
set -eu
program=${1:?usage: window_presses.sh TEST_PROGRAM}
work=$(mktemp -d "${TMPDIR:-/tmp}/brindlecove-window-presses.XXXXXX")
. "$(dirname "$0")/../desktop/xvfb.sh"
start_xvfb
in_window "$program"
