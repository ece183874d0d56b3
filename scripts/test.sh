#!/usr/bin/env bash
# Builds everything and runs every test: native unit tests and fuzzers,
# in-process Win32 tests and end-to-end tests under Wine.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$ROOT/build"
# build.sh first runs setup.sh, which installs what is missing (apt-get).
"$ROOT/scripts/build.sh" "$BUILD_DIR"
source "$ROOT/scripts/wine-env.sh"
# Times shown by the program (file times, date and time) must not depend on
# where the machine stands.
export TZ=UTC
start_display
cleanup() { wineserver -k >/dev/null 2>&1 || true; stop_display; }
trap cleanup EXIT
ensure_prefix
# Keep the server warm between test programs, and start the desktop once.
wineserver -p >/dev/null 2>&1 </dev/null
wine cmd /c exit >/dev/null 2>&1 </dev/null || true
status=0
(cd "$BUILD_DIR" && ctest --output-on-failure -j2 "$@") || status=$?
exit $status
