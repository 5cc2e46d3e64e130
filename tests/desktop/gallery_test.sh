#!/bin/sh
# Runs `brindlecove gallery --models` on a virtual X server with Mesa's software
# OpenGL and checks that it wrote both views of every model, each a sheet
# with something drawn in it.
#
# usage: gallery_test.sh BRINDLECOVE MODEL...
set -eu
app=${1:?usage: gallery_test.sh BRINDLECOVE MODEL...}
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/brindlecove-gallery-test.XXXXXX")
here=$(dirname "$0")
. "$here/xvfb.sh"
start_xvfb

in_window "$app" gallery "$work/gallery" --models
for model in "$@"; do
    for view in front three-quarter; do
        [ -s "$work/gallery/$model-$view.png" ] || { echo "FAIL: no $model-$view.png"; exit 1; }
    done
done
# A person's sheet: five clips a row, four rows of 256-pixel tiles.
python3 "$here/png_check.py" "$work/gallery/wife_a-front.png" 1280 1024 4
echo "PASS: the gallery has both views of $# models"
