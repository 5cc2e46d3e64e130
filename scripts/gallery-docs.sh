#!/usr/bin/env bash
# Regenerates docs/gallery/ and the README's stage views from a build:
#   scripts/gallery-docs.sh [build-folder]
# It runs `brindlecove gallery` (every model, then stages 0-14 played by the
# window bot) on a virtual X server with Mesa's software OpenGL, then
#  - copies every model's sheets to docs/gallery/<model>-{front,three-quarter}.png,
#  - keeps one view per stage as docs/gallery/stage-NN.png: the stage's
#    first dialogue line, or its opening when it has none,
#  - copies the views the README shows (the list below) to
#    docs/screenshots/stage-views/, and the gallery's index of every stage
#    view (file, stage, moment, camera, line) to docs/gallery/stage-views.txt.
# The pictures change with the scenes and cameras: look at each before
# committing, and keep the README's captions to what they show.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
app="$build/src/app/brindlecove"
[ -x "$app" ] || { echo "no $app: build first (scripts/build.sh)"; exit 1; }

# The README's selection: a stage's moment each (see stage-views.txt).
readme_views=(
    stage-00-line-01 stage-02-line-01 stage-02-line-04 stage-03-line-05 stage-04-line-09 stage-07-success
)

work=$(mktemp -d "${TMPDIR:-/tmp}/brindlecove-gallery-docs.XXXXXX")
. tests/desktop/xvfb.sh
start_xvfb
in_window "$app" gallery "$work/out"

mkdir -p docs/gallery docs/screenshots/stage-views
rm -f docs/gallery/*.png docs/screenshots/stage-views/*.png
for sheet in "$work"/out/*-front.png "$work"/out/*-three-quarter.png; do
    cp "$sheet" docs/gallery/
done
for stage in $(seq -w 0 14); do
    pick="$work/out/stage-$stage-line-01.png"
    [ -f "$pick" ] || pick="$work/out/stage-$stage-opening.png"
    [ -f "$pick" ] && cp "$pick" "docs/gallery/stage-$stage.png"
done
cp "$work/out/stage-views.txt" docs/gallery/stage-views.txt
for view in "${readme_views[@]}"; do
    if [ -f "$work/out/$view.png" ]; then
        cp "$work/out/$view.png" docs/screenshots/stage-views/
    else
        echo "warning: the gallery made no $view.png (see docs/gallery/stage-views.txt)" >&2
    fi
done
echo "docs/gallery: $(ls docs/gallery/*.png | wc -l) pictures; docs/screenshots/stage-views: $(ls docs/screenshots/stage-views | wc -l)"
