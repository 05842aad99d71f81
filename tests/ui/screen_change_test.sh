#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen shrinks and grows under the running game, as when a laptop is undocked or a projector unplugged:
# every shown window is moved, as little as needed, to stay within the screen, and is left where it is while it
# fits. Run with no window manager, and with one (Openbox) that frames the windows.
#   screen_change_test.sh PROGRAM [openbox]
# Skips (status 77) naming the Debian package when xrandr or the window manager is missing.
set -euo pipefail

program=$1
manager=${2:-}

skip() {
  echo "skipped: $1"
  exit 77
}
command -v xrandr >/dev/null || skip "xrandr is missing; install it with: apt-get install x11-xserver-utils"
command -v xprop >/dev/null || skip "xprop is missing; install it with: apt-get install x11-utils"
if [ -n "$manager" ]; then
  command -v "$manager" >/dev/null || skip "$manager is missing; install it with: apt-get install $manager"
fi

# shellcheck source-path=SCRIPTDIR source=x-display.sh
source "$(dirname "$0")/x-display.sh"
read_designed_layout

# The window's outer frame as "x,y wxh": its client area as xwininfo gives it, widened by the frame the window
# manager announces.
frame_of() {
  local id
  id=$(shown_window "$1")
  [ -n "$id" ] || return 1
  {
    xprop -id "$id" _NET_FRAME_EXTENTS
    xwininfo -id "$id"
  } | awk -F '[=,:]' '
    /_NET_FRAME_EXTENTS/ && NF == 5 {l=$2; r=$3; t=$4; b=$5}
    /Absolute upper-left X/ {x=$2} /Absolute upper-left Y/ {y=$2}
    /Width/ {w=$2} /Height/ {h=$2}
    END {printf "%d,%d %dx%d\n", x - l, y - t, w + l + r, h + t + b}'
}

framed_at() { [ "$(frame_of "$1")" = "$2" ]; }

# expect_frame TITLE "x,y wxh" WHEN: the window's frame settles there.
expect_frame() {
  wait_until framed_at "$1" "$2" || fail "$3: \"$1\" framed at $(frame_of "$1" || echo nowhere), not at $2"
}

resize_screen() {
  xrandr -s "$1" || fail "xrandr could not make the screen $1"
}

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

start_display
export DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb
# Xvfb offers only the size it started with; the smaller one is added, as a monitor's list of modes would have it.
xrandr --newmode 800x600 40 800 840 968 1056 600 601 605 628
xrandr --addmode screen 800x600
if [ -n "$manager" ]; then
  "$manager" >"$work/manager.log" 2>&1 &
  started+=($!)
  wait_until window_manager_running || fail "$manager did not start: $(cat "$work/manager.log")"
fi

"$program" >"$work/program.log" 2>&1 &
started+=($!)

expect_frame "Hlavní menu" "$MAIN_MENU_LEFT,$MAIN_MENU_TOP ${MAIN_MENU_WIDTH}x$MAIN_MENU_HEIGHT" "at start on 1280x1024"
resize_screen 800x600
expect_frame "Hlavní menu" "445,232 355x368" "after the screen shrank to 800x600"
resize_screen 1280x1024
sleep 1
framed_at "Hlavní menu" "445,232 355x368" || fail "the main menu moved to $(frame_of "Hlavní menu") though it fitted"

# "Start" is reachable where the menu now is.
xdotool mousemove --window "$(shown_window "Hlavní menu")" \
  "$MAIN_MENU_START_CENTRE_X" "$MAIN_MENU_START_CENTRE_Y" click 1
expect_frame "Kachlíkovna" "$GAME_WINDOW_LEFT,$GAME_WINDOW_TOP ${GAME_WINDOW_WIDTH}x$GAME_WINDOW_HEIGHT" "Start on 1280x1024"
resize_screen 800x600
expect_frame "Kachlíkovna" "235,30 565x570" "after the screen shrank under the game"

# A window the player resizes stays as the player left it: the designed frame is kept only until the window
# manager has framed the window, and the screen's edges count only when the screen changes.
game=$(shown_window "Kachlíkovna")
xdotool windowsize --sync "$game" 400 300
sleep 1
client_size() { xwininfo -id "$game" | awk '/Width/ {w=$2} /Height/ {h=$2} END {printf "%dx%d", w, h}'; }
[ "$(client_size)" = 400x300 ] || fail "the game window resized by the player went back to $(client_size)"
echo "PASS: every shown window kept within the screen as it shrank${manager:+ under $manager}, left alone while it fitted, and left as the player resized it"
