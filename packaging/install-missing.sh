# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the set-up scripts: installing the Debian packages they miss, as root, or, run as another user, naming
# them and the line to run as root.

# Prints a command line for root to run: su works on every Debian machine, sudo only where it is set up.
tell_root() {
  echo "  su -c '$*'" >&2
  echo "or, where sudo is set up:" >&2
  echo "  sudo sh -c '$*'" >&2
}

# install_missing PACKAGE…: installs those of the packages that are not installed yet.
install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them as root, then run this again:" >&2
    tell_root "apt-get update && apt-get install -y ${missing[*]}"
    exit 1
  fi
  # Another installer (an unattended upgrade, a second set-up) may hold the package lock: wait for it.
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends \
    "${missing[@]}"
}
