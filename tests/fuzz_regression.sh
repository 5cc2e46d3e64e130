#!/bin/sh
# A crash input found by fuzzing, run through `brindlecove drive`: the run
# must end normally (status 0), answer every command with exactly one line
# ("= ..." or "! ..."), and print valid UTF-8.
set -eu
game=$1
input=$2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
"$game" drive <"$input" >"$out" || status=$?
[ "$status" -eq 0 ] || { echo "$input: the driver ended with status $status"; cat "$out"; exit 1; }
commands=$(grep -cv '^[[:space:]]*\(#.*\)\{0,1\}$' "$input" || true)
answers=$(wc -l <"$out")
[ "$commands" -eq "$answers" ] || { echo "$input: $commands commands, $answers answers"; cat "$out"; exit 1; }
if grep -qv '^[=!] ' "$out"; then echo "$input: a line that is no answer"; cat "$out"; exit 1; fi
iconv -f UTF-8 -t UTF-8 "$out" >/dev/null || { echo "$input: the answers are not valid UTF-8"; exit 1; }
