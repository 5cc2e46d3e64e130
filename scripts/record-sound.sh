#!/bin/sh
# Records the game's sound through the window build's own audio path: SDL's
# disk audio driver writes what the mixer sends to the device, on a virtual
# X server with software OpenGL. Two recordings: stage 0 played by the bot
# in the window, and the main menu opening. Each raw recording (32-bit float
# stereo at 44.1 kHz) becomes a WAV file (16-bit mono, 22.05 kHz, small
# enough to keep) and a spectrogram picture.
#
# usage: scripts/record-sound.sh [BRINDLECOVE [OUTDIR]]
#   defaults: build/src/app/brindlecove and docs/sound
# needs: Xvfb and sox (Debian: apt-get install sox)
set -eu
app=${1:-build/src/app/brindlecove}
out=${2:-docs/sound}
command -v sox >/dev/null || { echo "record-sound: sox is not installed (apt-get install sox)"; exit 1; }
command -v xvfb-run >/dev/null || { echo "record-sound: xvfb-run is not installed"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/brindlecove-sound.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# record NAME ARGS...: runs the game in the window while the disk driver
# writes. xvfb-run -a now and then races another server for its display;
# the game then finds no window (exit 3) and the run is tried again.
record() {
    name=$1
    shift
    for try in 1 2 3; do
        status=0
        xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=disk \
            SDL_DISKAUDIOFILE="$work/$name.raw" "$app" "$@" >"$work/$name.log" 2>&1 || status=$?
        [ "$status" -eq 3 ] || break
    done
    [ "$status" -eq 0 ] || { echo "record-sound: the $name run failed ($status)"; tail -n 20 "$work/$name.log"; exit 1; }
    sox -t raw -r 44100 -e floating-point -b 32 -c 2 "$work/$name.raw" -b 16 "$out/$name.wav" remix - rate 22050
    sox "$out/$name.wav" -n spectrogram -x 1200 -y 360 -z 90 -t "$title" -o "$out/$name.png"
    echo "$out/$name.wav ($(soxi -D "$out/$name.wav") s) and $out/$name.png"
}

# Stage 0 from a store with the privacy policy accepted, as a new player has
# it after the first screen.
echo "store set PrivacyPolicy 1" | "$app" drive --store "$work/stage.db" >/dev/null
title="Stage 0, played by the bot in the window"
record stage0 autoplay --window --draw-every 4 --stages 0 --store "$work/stage.db"

echo "store set PrivacyPolicy 1" | "$app" drive --store "$work/menu.db" >/dev/null
title="The main menu opening (12 s)"
record menu --scene MainMenu --frames 720 --store "$work/menu.db"
