#!/usr/bin/env bash
# Starts the real program under a private Xvfb server in a prepared program
# folder (a few pages with sample text; menu, toolbar and status bar shown)
# and writes its pictures into docs/. Run it again whenever the look
# changes, and commit the pictures. Usage: scripts/screenshots.sh
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$ROOT/build"
"$ROOT/scripts/setup.sh"
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$BUILD_DIR" --target stage jotwick_showcase -- -j"$(nproc)"

# Always a private display of a known size: the pictures must not depend on
# the desktop of whoever runs the script.
unset DISPLAY
source "$ROOT/scripts/wine-env.sh"
WORK="$(mktemp -d)"
cleanup() { wineserver -k >/dev/null 2>&1 || true; stop_display; rm -rf "$WORK"; }
trap cleanup EXIT
start_display
ensure_prefix
wineserver -p >/dev/null 2>&1 </dev/null

SHOWCASE="$BUILD_DIR/jotwick_showcase.exe"
# The window's rectangle on the virtual desktop, as the helper places it.
CROP="720x480+40+30"
mkdir -p "$ROOT/docs"

# shot NAME BARS [ACTION]: a fresh program folder, the program started in
# it, the shell function ACTION run (it may post commands or click), then the
# window's picture in docs/NAME.png.
shot() {
  local name="$1" bars="$2" action="${3:-}"
  local folder="$WORK/$name"
  rm -rf "$folder"
  mkdir -p "$folder"
  cp -r "$BUILD_DIR/Jotwick/Jotwick.exe" "$BUILD_DIR/Jotwick/config" "$BUILD_DIR/Jotwick/help" "$folder/"
  rm -rf "$folder/config/cache"
  wine "$SHOWCASE" prepare "$(winepath -w "$folder")" "$bars"
  (cd "$folder" && wine ./Jotwick.exe >/dev/null 2>&1 &)
  wine "$SHOWCASE" started
  if [ -n "$action" ]; then "$action"; fi
  sleep 1.5
  import -display "$DISPLAY" -window root -crop "$CROP" +repage "$ROOT/docs/$name.png"
  xdotool key Escape
  sleep 0.3
  wine "$SHOWCASE" command IDM_FILE_EXIT
  wine "$SHOWCASE" ended
  echo "docs/$name.png"
}

# The View menu, opened with a click on its title in the menu bar.
open_view_menu() { xdotool mousemove 175 63 click 1; }

shot main ""
shot menu "" open_view_menu
shot bars "find,history"
