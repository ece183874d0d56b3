#!/usr/bin/env bash
# Builds Jotwick and starts it under Wine on this display (or on a private
# Xvfb server when there is none).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$ROOT/build"
"$ROOT/scripts/build.sh" "$BUILD_DIR"
source "$ROOT/scripts/wine-env.sh"
start_display
trap stop_display EXIT
ensure_prefix
if [ -n "$JOTWICK_XVFB_PID" ]; then
  echo "No display was set: Jotwick runs on the private display $DISPLAY."
fi
cd "$BUILD_DIR/Jotwick"
wine ./Jotwick.exe "$@"
wineserver -w
