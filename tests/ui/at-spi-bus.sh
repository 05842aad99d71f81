# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced first by the tests that read the running game over AT-SPI: they skip (status 77) naming what is missing,
# and run again on a session bus of their own, which starts the AT-SPI bus and ends with them.
#   source at-spi-bus.sh; on_own_bus "$0" "$@"; shift

skip() {
  echo "skipped: $1"
  exit 77
}

# Debian's AT-SPI bindings live in the system's Python, whatever python3 comes first on the PATH.
python=/usr/bin/python3

# on_own_bus SCRIPT ARGUMENT…: unless already there, runs SCRIPT again on a session bus of its own, with
# --on-own-bus before its arguments.
on_own_bus() {
  local script=$1
  shift
  [ "${1:-}" = --on-own-bus ] && return 0
  command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing; install it with: apt-get install dbus"
  [ -x /usr/libexec/at-spi-bus-launcher ] ||
    skip "the AT-SPI bus is missing; install it with: apt-get install at-spi2-core"
  "$python" -c 'import pyatspi' 2>/dev/null ||
    skip "pyatspi is missing; install it with: apt-get install python3-pyatspi"
  command -v Xvfb >/dev/null || skip "Xvfb is missing; install it with: apt-get install xvfb"
  command -v xdotool >/dev/null || skip "xdotool is missing; install it with: apt-get install xdotool"
  exec dbus-run-session -- "$script" --on-own-bus "$@"
}

# The AT-SPI bus is started by the session bus: it too should find the display and keep its socket with ours.
share_display_with_bus() {
  local names=(XDG_RUNTIME_DIR) name
  for name in DISPLAY WAYLAND_DISPLAY; do
    [ -n "${!name:-}" ] && names+=("$name")
  done
  dbus-update-activation-environment "${names[@]}"
}
