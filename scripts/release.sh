#!/usr/bin/env bash
# Builds the release zip Jotwick-<version>-win32.zip from a clean build:
# a fresh build folder (build-release/), the program alone (no tests), and
# the program folder packed as a user unpacks it. Prints the zip's path.
# Usage: scripts/release.sh
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$ROOT/build-release"
"$ROOT/scripts/setup.sh"
rm -rf "$BUILD_DIR"
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" --target release_zip -- -j"$(nproc)"
ls "$BUILD_DIR"/Jotwick-*-win32.zip
