# Sourced by the run and test scripts: a private Wine prefix inside the build
# folder, Wine's virtual desktop, and an Xvfb server when there is no display.
# Expects BUILD_DIR to be set.

export WINEPREFIX="$BUILD_DIR/wineprefix"
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8

JOTWICK_XVFB_PID=""

start_display() {
  if [ -n "${DISPLAY:-}" ]; then return; fi
  local n=90
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  JOTWICK_XVFB_PID=$!
  export DISPLAY=":$n"
  for _ in $(seq 1 50); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    sleep 0.1
  done
}

stop_display() {
  if [ -n "$JOTWICK_XVFB_PID" ]; then
    kill "$JOTWICK_XVFB_PID" 2>/dev/null || true
    wait "$JOTWICK_XVFB_PID" 2>/dev/null || true
    JOTWICK_XVFB_PID=""
  fi
}

# Creates the prefix once. Every top-level window lives in Wine's virtual
# desktop: on a bare X server each closed window costs about two seconds.
ensure_prefix() {
  if [ ! -f "$WINEPREFIX/.jotwick-ready-3" ]; then
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.jotwick-ready-3"
  fi
  # Debian's Wine keeps its own TrueType fonts (Tahoma, Marlett for the caption
  # buttons) outside the prefix, where the prefix does not find them. Checked
  # every time: fonts-wine may arrive after the prefix was made.
  local font fonts="$WINEPREFIX/drive_c/windows/Fonts"
  for font in /usr/share/wine/fonts/*.ttf; do
    [ -f "$font" ] || continue
    [ -f "$fonts/${font##*/}" ] || cp -f "$font" "$fonts/" 2>/dev/null || true
  done
}
