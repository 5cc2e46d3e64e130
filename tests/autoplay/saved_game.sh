#!/bin/sh
# The bot on a store with progress (level 8 unlocked and chosen last): the
# whole-story run continues from the stored stage to the end of the story.
set -eu
game=$1
store=$(mktemp -d)/settings.db
trap 'rm -rf "$(dirname "$store")"' EXIT
printf 'store set PrivacyPolicy 1\nstore set Tutorial 1\nstore set SavedQuest 7\nstore set Quest 7\nstore set TotalScore 900\n' |
    "$game" drive --store "$store" >/dev/null
out=$("$game" autoplay --store "$store") || { printf '%s\n' "$out"; exit 1; }
printf '%s\n' "$out" | grep -q "story: a saved game, continued from level 8" || { printf '%s\n' "$out"; echo "no continuation line"; exit 1; }
printf '%s\n' "$out" | grep -q "levels 8 to 15 yes" || { printf '%s\n' "$out"; echo "levels 8 to 15 not played"; exit 1; }
printf '%s\n' "$out" | grep -q "^the story was played to its end" || { printf '%s\n' "$out"; exit 1; }
