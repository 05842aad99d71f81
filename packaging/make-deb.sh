#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game's Debian package in a build tree of its own, and on request installs it with apt-get.
#   packaging/make-deb.sh            install missing build tools, build, write the .deb into build-deb/
#   packaging/make-deb.sh --install  the same, then install the .deb (remove it again with: apt-get remove kachlikovna)
# Run as another user than root, it names what is missing and the lines to run as root instead of installing.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-deb"

# Debian packages that building the .deb needs: the compiler and Qt, and dpkg-buildflags and dpkg-shlibdeps
# (dpkg-dev) and file, with which the package gets Debian's flags and its library dependencies.
packages=(cmake g++ make qt6-base-dev dpkg-dev file)

# Prints a command line for root to run: su works everywhere, sudo only where it is set up.
tell_root() {
  echo "  su -c '$*'" >&2
  echo "or, where sudo is set up:" >&2
  echo "  sudo sh -c '$*'" >&2
}

install_missing() {
  local missing=() package
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them as root, then run this again:" >&2
    tell_root "apt-get update && apt-get install -y ${missing[*]}"
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

case "${1:-}" in
  ""|--install) ;;
  *)
    echo "usage: $0 [--install]" >&2
    exit 2
    ;;
esac

install_missing
deb=$("$here/packaging/build-deb.sh" "$build")
echo "Package: $deb"

if [ "${1:-}" = --install ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Install it as root:" >&2
    tell_root "apt-get install -y $deb"
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb"
  echo "Installed: start it from the menu (Games) or with /usr/games/kachlikovna"
fi
