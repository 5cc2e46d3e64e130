#!/bin/sh
# Runs the stage part of `brindlecove gallery` on one stage on a virtual X
# server with Mesa's software OpenGL: the bot plays it in the window, and
# the folder must hold the stage's opening, a picture for each of its
# dialogue lines and its success panel, each a full window picture with
# something drawn, each listed in stage-views.txt, and no two the same.
#
# The test is of the moments pictured, not of their look: the views are
# drawn at the lowest quality (the gallery's own are at high).
#
# usage: gallery_stage_test.sh BRINDLECOVE STAGE
set -eu
app=${1:?usage: gallery_stage_test.sh BRINDLECOVE STAGE}
stage=${2:?usage: gallery_stage_test.sh BRINDLECOVE STAGE}
work=$(mktemp -d "${TMPDIR:-/tmp}/brindlecove-gallery-stage-test.XXXXXX")
here=$(dirname "$0")
. "$here/xvfb.sh"
start_xvfb

in_window "$app" gallery "$work/views" --stages "$stage" --quality low >"$work/out.txt" 2>"$work/err.txt" || {
    echo "FAIL: the gallery ended with status $?"; cat "$work/out.txt"; tail -n 20 "$work/err.txt"; exit 1; }
index="$work/views/stage-views.txt"
[ -s "$index" ] || { echo "FAIL: no stage-views.txt"; cat "$work/out.txt"; exit 1; }
nn=$(printf '%02d' "$stage")
lines=$(grep -c "^stage-$nn-line-[0-9]*\.png	stage $stage	line-[0-9]*	camera .*	\".*\"$" "$index" || true)
[ "$lines" -gt 0 ] || { echo "FAIL: no dialogue line pictured"; cat "$index"; exit 1; }
for moment in opening success; do
    grep -q "^stage-$nn-$moment\.png	stage $stage	$moment	camera " "$index" ||
        { echo "FAIL: no $moment in the index"; cat "$index"; exit 1; }
done
# Only the asked stage, and every listed picture written.
if grep -v "	stage $stage	" "$index"; then echo "FAIL: a picture of another stage"; exit 1; fi
cut -f 1 "$index" | while read -r file; do
    [ "$file" != "-" ] || { echo "FAIL: a line was not pictured"; cat "$index"; exit 1; }
    python3 "$here/png_check.py" "$work/views/$file" 1280 720 4 >/dev/null ||
        { echo "FAIL: $file"; python3 "$here/png_check.py" "$work/views/$file" 1280 720 4; exit 1; }
done
dupes=$(cd "$work/views" && sha256sum stage-*.png | cut -d ' ' -f 1 | sort | uniq -d)
[ -z "$dupes" ] || { echo "FAIL: two moments gave the same picture"; exit 1; }
echo "PASS: stage $stage: opening, $lines lines and the success panel pictured"
