#!/usr/bin/env bash
# A long session, not part of CI: the bot plays the whole story again and
# again while one driver process loads the scenes over and over (and never
# reads its records), for the given number of minutes. Every minute it prints
# the driver's resident memory and the peak memory of the stories played;
# both should stay flat. Usage: scripts/soak.sh [MINUTES] [BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-15}
binary=${2:-build/src/app/brindlecove}
[ -x "$binary" ] || { echo "soak: no game at $binary (build first)" >&2; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -f "$work/bot.pid" ] && kill "$(cat "$work/bot.pid")" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

kib() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status" 2>/dev/null || true; }
mib() { awk -v k="${1:-0}" 'BEGIN { printf "%.1f", k / 1024 }'; }

# Scene loads in one long-lived driver, every stage of the game scene in turn.
scene_loads() {
  local i=0
  while :; do
    printf 'load Boot\nframes 10\nload MainMenu\nframes 5\nload Inappurchase\nload CrazylevelScene\n'
    printf 'store set Quest %d\nload MainScene\nframes 60\nload Loading\nframes 5\n' $((i % 15))
    i=$((i + 1))
  done
}
mkfifo "$work/commands"
"$binary" drive <"$work/commands" >/dev/null &
driver=$!
pids+=("$driver")
scene_loads >"$work/commands" &
pids+=($!)

# The whole story, one bot run after another; each run's peak memory is read
# from its VmHWM just before it ends.
stories() {
  while :; do
    "$binary" autoplay >"$work/story.out" 2>&1 &
    local bot=$! peak=0 now
    echo "$bot" >"$work/bot.pid"
    while kill -0 "$bot" 2>/dev/null; do
      now=$(kib "$bot" VmHWM)
      [ -n "$now" ] && peak=$now
      sleep 0.2
    done
    if wait "$bot"; then echo "$peak ok"; else echo "$peak failed"; fi >>"$work/stories"
  done
}
stories &
pids+=($!)

echo "soak: $minutes minutes; driver pid $driver"
for ((minute = 1; minute <= minutes; minute++)); do
  sleep 60
  rss=$(kib "$driver" VmRSS)
  [ -n "$rss" ] || { echo "soak: the driver has ended" >&2; exit 1; }
  played=$(wc -l <"$work/stories" 2>/dev/null || echo 0)
  failed=$(grep -c failed "$work/stories" 2>/dev/null || true)
  range=$(awk '{ if (NR == 1 || $1 < lo) lo = $1; if ($1 > hi) hi = $1 } END { if (NR) printf "%.1f-%.1f", lo / 1024, hi / 1024; else printf "-" }' "$work/stories" 2>/dev/null || echo -)
  echo "minute $minute: driver RSS $(mib "$rss") MB (peak $(mib "$(kib "$driver" VmHWM)") MB); stories $played (${failed:-0} failed), story peaks $range MB"
done
