#!/usr/bin/env bash
# Builds Jotwick and starts it under Wine on this display. Without a display
# it runs on a private Xvfb server that nobody can see: the script says so,
# and keeps a screenshot of that server up to date so the window can be seen.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$ROOT/build"
"$ROOT/scripts/build.sh" "$BUILD_DIR"
source "$ROOT/scripts/wine-env.sh"
start_display

SHOT="$BUILD_DIR/run-screen.png"
SHOOTER_PID=""
take_screenshot() { import -display "$DISPLAY" -window root "$SHOT.tmp.png" 2>/dev/null && mv -f "$SHOT.tmp.png" "$SHOT"; }
finish() {
  if [ -n "$SHOOTER_PID" ]; then
    kill "$SHOOTER_PID" 2>/dev/null || true
    wait "$SHOOTER_PID" 2>/dev/null || true
    take_screenshot || true
    wineserver -k >/dev/null 2>&1 || true
    echo "The last screenshot of the private display is $SHOT"
  fi
  stop_display
}
trap finish EXIT
ensure_prefix

if [ -n "$JOTWICK_XVFB_PID" ]; then
  cat <<MSG
No display is set (DISPLAY is empty), so Jotwick runs on a private X server,
$DISPLAY, that nobody can see.
  - To see and use the window, run this script from a desktop session, or
    point it at a real display: DISPLAY=:0 scripts/run.sh
  - Meanwhile a screenshot of the private display is written every 2 seconds
    to $SHOT
  - To drive it, use that display: DISPLAY=$DISPLAY xdotool ...
  - Ctrl+C stops it at once, without saving the current page.
MSG
  ( while sleep 2; do take_screenshot || true; done ) &
  SHOOTER_PID=$!
fi
cd "$BUILD_DIR/Jotwick"
wine ./Jotwick.exe "$@"
wineserver -w
