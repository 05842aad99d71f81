#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game's Debian package in a build tree of its own, and on request installs it with apt-get.
#   packaging/make-deb.sh            install missing build tools, build, write the .deb into build-deb/
#   packaging/make-deb.sh --install  the same, then install the .deb (remove it again with: apt-get remove kachlikovna)
# Run as another user than root, it names what is missing and the lines to run as root instead of installing.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-deb"

# Debian packages that building the .deb needs: the compiler, Qt and the X client library's headers, and
# dpkg-buildflags and dpkg-shlibdeps (dpkg-dev) and file, with which the package gets Debian's flags and its library
# dependencies.
packages=(cmake g++ make qt6-base-dev libxcb1-dev dpkg-dev file)

# shellcheck source-path=SCRIPTDIR source=install-missing.sh
source "$here/packaging/install-missing.sh"

case "${1:-}" in
  ""|--install) ;;
  *)
    echo "usage: $0 [--install]" >&2
    exit 2
    ;;
esac

install_missing "${packages[@]}"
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
