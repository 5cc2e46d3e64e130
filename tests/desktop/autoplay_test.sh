#!/bin/sh
# The bot plays the given stages in the game window on a virtual X server
# (Xvfb, 1280x720x24) with Mesa's software OpenGL, acting only through the
# window's mouse and keys. Each stage must reach its success panel with no
# click that missed (a button covered, a piece not under the finger). The
# stages play on one store that starts with the coins a player has by the
# middle of the story (stage 7's paint costs coins).
#
# usage: autoplay_test.sh BRINDLECOVE STAGE...
#
# Every fourth frame is drawn (the events are read every frame; a click
# waits for a drawn frame with the pointer over its point), in a 640x360
# window at the lowest graphics quality: the test is of the bot's hands and
# the stages' flow, not of the look, and this keeps it short on two cores.
set -eu
app=${1:?usage: autoplay_test.sh BRINDLECOVE STAGE...}
shift
[ $# -gt 0 ] || { echo "usage: autoplay_test.sh BRINDLECOVE STAGE..."; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/brindlecove-autoplay-test.XXXXXX")

. "$(dirname "$0")/xvfb.sh"
start_xvfb

echo "store set TotalScore 1500" | "$app" drive --store "$work/settings.db" >/dev/null
failed=0
for stage in "$@"; do
    status=0
    in_window "$app" autoplay --window --draw-every 4 --quality low --size 640x360 --stages "$stage" \
        --store "$work/settings.db" \
        >"$work/stage.txt" 2>"$work/stage.err" || status=$?
    if [ "$status" -eq 0 ] && grep -q "^window clicks that missed: 0$" "$work/stage.txt"; then
        grep -E "^ +$stage +[0-9]+ +success" "$work/stage.txt"
    else
        echo "FAIL: stage $stage (exit status $status)"
        cat "$work/stage.txt"
        tail -n 20 "$work/stage.err"
        failed=1
    fi
done
exit $failed
