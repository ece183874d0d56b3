#!/usr/bin/env bash
# Installs what building, running and testing Jotwick needs on Debian 12.
# Idempotent: installs only what is missing.
set -euo pipefail

# fonts-wine is only a recommendation of Wine, which --no-install-recommends
# leaves out: without it there is no Tahoma (the user-interface font falls
# back to a host face the font dialog does not list) and no Marlett (the
# caption buttons show as letters).
PACKAGES=(wine wine32:i386 wine64 g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix
          googletest cmake ninja-build clang libclang-rt-14-dev
          xvfb xauth xdotool x11-apps imagemagick xclip procps fonts-wine)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi

echo "Installing: ${missing[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
