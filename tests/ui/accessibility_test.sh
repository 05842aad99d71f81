#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built game with Qt's accessibility bridge on, on an X display and a session bus of its own, and lets
# an AT-SPI client read it as a screen reader would: the main menu's buttons, then the tiles after "Start", and
# Tab reaching the clickable tile and Space playing it. Skips (status 77) naming what is missing.
#   accessibility_test.sh PROGRAM CLIENT
set -euo pipefail

skip() {
  echo "skipped: $1"
  exit 77
}

# Debian's AT-SPI bindings live in the system's Python, whatever python3 comes first on the PATH.
python=/usr/bin/python3

# The rest runs on a session bus of its own; it and the AT-SPI bus it activates end with this script.
if [ "${1:-}" != --on-own-bus ]; then
  command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing; install it with: apt-get install dbus"
  [ -x /usr/libexec/at-spi-bus-launcher ] ||
    skip "the AT-SPI bus is missing; install it with: apt-get install at-spi2-core"
  "$python" -c 'import pyatspi' 2>/dev/null ||
    skip "pyatspi is missing; install it with: apt-get install python3-pyatspi"
  command -v Xvfb >/dev/null || skip "Xvfb is missing; install it with: apt-get install xvfb"
  command -v xdotool >/dev/null || skip "xdotool is missing; install it with: apt-get install xdotool"
  exec dbus-run-session -- "$0" --on-own-bus "$@"
fi
shift
program=$1
client=$2

# shellcheck source-path=SCRIPTDIR source=x-display.sh
source "$(dirname "$0")/x-display.sh"

start_display
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The AT-SPI bus is started by the session bus: it too should find the display and keep its socket here.
dbus-update-activation-environment XDG_RUNTIME_DIR

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
started+=("$program_pid")

"$python" "$client" "$program_pid" || fail "the screen reader's view of the game is not as expected"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended during the checks"
