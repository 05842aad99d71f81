#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built game on an X display of its own, presses "Start" with the mouse, then closes the game window
# as a window manager's close button would, and expects the program to end with status 0. Each window must open
# where expected on that screen: at its designed place on a screen with room for it, within the screen otherwise.
#   launch_test.sh PROGRAM CLOSE_WINDOW [SCREEN SCALE MAIN_MENU_AT GAME_AT]
# SCREEN is Xvfb's, as 800x600x24; SCALE the player's QT_SCALE_FACTOR (1: none set); the places are "x,y wxh" in
# screen pixels. The desktop's dpi is announced as desktops do, when XFT_DPI is set in the environment: in the X
# resources through xrdb, or, with XSETTINGS=1, by an XSETTINGS daemon as GNOME's settings daemon does (skipped
# with status 77 where the tool is not installed). The designed places, and the controls to click, come from the
# file the build writes, named by DESIGNED_LAYOUT.
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=x-display.sh
source "$(dirname "$0")/x-display.sh"
read_designed_layout

program=$1
close_window=$2
SCREEN=${3:-1280x1024x24}
scale=${4:-1}
main_menu_at=${5:-$MAIN_MENU_LEFT,$MAIN_MENU_TOP ${MAIN_MENU_WIDTH}x$MAIN_MENU_HEIGHT}
game_at=${6:-$GAME_WINDOW_LEFT,$GAME_WINDOW_TOP ${GAME_WINDOW_WIDTH}x$GAME_WINDOW_HEIGHT}

# Position and size on screen as "x,y wxh"; without a window manager the frame adds nothing.
placement() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                           /Width:/ {w=$2} /Height:/ {h=$2} END {print x "," y " " w "x" h}'
}

# GNOME's settings daemon announces the dpi in 1024ths of a dot per inch, beside its window scale, which Qt does
# not read.
announce_dpi() {
  if [ "${XSETTINGS:-0}" = 1 ]; then
    printf 'Xft/DPI %d\nGdk/WindowScalingFactor %d\n' $((XFT_DPI * 1024)) $((XFT_DPI / 96)) >"$work/xsettingsd.conf"
    xsettingsd -c "$work/xsettingsd.conf" >"$work/xsettingsd.log" 2>&1 &
    started+=($!)
    wait_until grep -q "Took ownership" "$work/xsettingsd.log" || fail "xsettingsd did not start: $(cat "$work/xsettingsd.log")"
  else
    echo "Xft.dpi: $XFT_DPI" | xrdb -merge
  fi
}

if [ -n "${XFT_DPI:-}" ]; then
  if [ "${XSETTINGS:-0}" = 1 ] && ! command -v xsettingsd >/dev/null; then
    echo "SKIP: announcing the dpi over XSETTINGS needs xsettingsd (Debian package xsettingsd)"
    exit 77
  elif [ "${XSETTINGS:-0}" != 1 ] && ! command -v xrdb >/dev/null; then
    echo "SKIP: announcing the dpi in the X resources needs xrdb (Debian package x11-xserver-utils)"
    exit 77
  fi
fi
start_display
[ -z "${XFT_DPI:-}" ] || announce_dpi
export DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb
[ "$scale" = 1 ] || export QT_SCALE_FACTOR=$scale

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
started+=("$program_pid")

wait_until window_shown "Hlavní menu" || fail "the main menu window did not appear"
main_menu=$(shown_window "Hlavní menu")
[ "$(placement "$main_menu")" = "$main_menu_at" ] || fail "main menu at $(placement "$main_menu")"
window_gone "Kachlíkovna" || fail "the game window is shown before Start"

# "Start" is clicked in its middle; the main menu's width beside its designed width tells the scale it took.
read -r start_x start_y < <(placement "$main_menu" | awk -F'[ x]' -v designed="$MAIN_MENU_WIDTH" \
  -v x="$MAIN_MENU_START_CENTRE_X" -v y="$MAIN_MENU_START_CENTRE_Y" '{s = $2 / designed; print int(x * s), int(y * s)}')
xdotool mousemove --window "$main_menu" "$start_x" "$start_y" click 1
wait_until window_shown "Kachlíkovna" || fail "Start did not show the game window"
wait_until window_gone "Hlavní menu" || fail "Start did not hide the main menu"
# With no window manager to let go of it first, the main menu's window is freed at once.
wait_until window_freed "$main_menu" || fail "the main menu's window was not freed after Start"
game=$(shown_window "Kachlíkovna")
[ "$(placement "$game")" = "$game_at" ] || fail "game window at $(placement "$game")"

"$close_window" "$game" || fail "could not ask the game window to close"
expect_end "$program_pid" "closing the game window"
echo "PASS: Start shows the game, closing it ends the program with status 0"
