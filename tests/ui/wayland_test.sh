#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game in a Wayland desktop session under a real compositor, Weston on no real screen, with XWayland beside it.
# With both WAYLAND_DISPLAY and DISPLAY set the game takes the X server, so its windows open at their designed
# places in the compositor's frames; with WAYLAND_DISPLAY alone it runs as a Wayland client. Either way its windows
# show, a tile can be played and "Soubor → Konec" ends it with status 0. A player's QT_QPA_PLATFORM always wins. The windows are driven over AT-SPI,
# which both kinds of client speak. Skips (status 77) naming what is missing.
#   wayland_test.sh PROGRAM CLIENT
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=at-spi-bus.sh
source "$(dirname "$0")/at-spi-bus.sh"
on_own_bus "$0" "$@"
shift
program=$1
client=$2
command -v weston >/dev/null || skip "Weston is missing; install it with: apt-get install weston xwayland"
command -v Xwayland >/dev/null || skip "XWayland is missing; install it with: apt-get install xwayland"

# shellcheck source-path=SCRIPTDIR source=x-display.sh
source "$(dirname "$0")/x-display.sh"

start_compositor
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# play SESSION: the program started in the session as it stands, played, and ended by "Konec" with status 0. Where
# the compositor loses the game's first window (the client's status 3), the game is started again, four times at most.
play() {
  local tries=0 checked
  share_display_with_bus
  while :; do
    "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    started+=("$program_pid")
    checked=0
    "$python" "$client" "$program_pid" "$1" || checked=$?
    if [ "$checked" -ne 3 ] || [ $((tries += 1)) -gt 4 ]; then
      break
    fi
    kill "$program_pid"
    wait "$program_pid" || true
  done
  [ "$checked" -eq 0 ] || fail "$1: the game in the Wayland session is not as expected"
  program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
  wait_until program_ended || fail "$1: Konec did not end the program"
  status=0
  wait "$program_pid" || status=$?
  [ "$status" -eq 0 ] || fail "$1: the program ended with status $status"
}

play x11
# The player's own choice of window system wins over XWayland.
QT_QPA_PLATFORM=wayland play wayland
unset DISPLAY
play wayland
echo "PASS: with XWayland the game opens on X at its designed places; without it, or asked to, as a Wayland client"
