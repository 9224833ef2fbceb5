#!/usr/bin/env bash
# Records a play in a real window (variable frame times, vsync) driven by xdotool, then replays
# it headless and checks every state hash: a window run must replay bit for bit.
#   scripts/replay-window-check.sh [SCENE] [SECONDS]     (default Level21, 10 s)
# Needs an X display: DISPLAY, or XVFB_DISPLAY (for example :11) to start an Xvfb of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
scene=${1:-Level21}
seconds=${2:-10}
out=$(mktemp -d /tmp/miniworlds-window-replay.XXXXXX)
xvfb=""
game=""
cleanup() {
  [[ -n "$game" ]] && kill "$game" 2>/dev/null || true
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
if [[ -n "${XVFB_DISPLAY:-}" ]]; then
  Xvfb "$XVFB_DISPLAY" -screen 0 1280x720x24 >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=$XVFB_DISPLAY
  sleep 1
fi
: "${DISPLAY:?no X display: set DISPLAY or XVFB_DISPLAY}"

SDL_AUDIODRIVER=dummy build/bin/game --scene "$scene" --data-dir "$out/data" --record "$out/window.mwreplay" \
  >"$out/game.log" 2>&1 &
game=$!
sleep 2
# Taps all over the screen and the simulated tilt (arrow keys), at uneven moments.
end=$((SECONDS + seconds))
i=0
while ((SECONDS < end)); do
  i=$((i + 1))
  xdotool mousemove $((150 + (i * 137) % 980)) $((120 + (i * 71) % 480)) click 1
  if ((i % 3 == 0)); then
    key=$([[ $((i % 2)) == 0 ]] && echo Left || echo Right)
    xdotool keydown "$key"
    sleep 0.$((3 + i % 5))
    xdotool keyup "$key"
  fi
  sleep 0.$((2 + i % 6))
done
kill -TERM "$game"
wait "$game" || true
game=""
grep "replay written" "$out/game.log"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/bin/scene-runner --replay "$out/window.mwreplay" --verify 2>/dev/null
echo "window replay: $out/window.mwreplay"
