#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game's Debian package in a build tree of its own, and on request installs it with apt-get.
#   packaging/make-deb.sh            install missing build tools, build, write the .deb into build-deb/
#   packaging/make-deb.sh --install  the same, then install the .deb (remove it again with: apt-get remove kachlikovna)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-deb"

# Debian packages that building the .deb needs: the compiler and Qt, and dpkg-shlibdeps (dpkg-dev) and file,
# with which CPack works out the package's library dependencies.
packages=(cmake g++ make qt6-base-dev dpkg-dev file)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "Run this as root: $*" >&2
    exit 1
  fi
}

install_missing() {
  local missing=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

case "${1:-}" in
  ""|--install) ;;
  *)
    echo "usage: $0 [--install]" >&2
    exit 2
    ;;
esac

install_missing
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build")
deb=$(ls "$build"/*.deb)
echo "Package: $deb"

if [ "${1:-}" = --install ]; then
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb"
  echo "Installed: start it from the menu (Games) or with /usr/games/kachlikovna"
fi
