#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A modal window taken away from the program by another X client, destroyed (xdotool windowclose) or unmapped
# (xdotool windowunmap), is closed as by its close button: the window behind acts on the player's next key, and the
# same window opens again. Each modal window in turn: the settings, both choosers from the settings and from the
# game window, the About window and the congratulation; on Xvfb alone and under Openbox. A screen that goes and
# comes back takes no window away: the settings window stays open and answers. And a settings window moved
# elsewhere opens again where it was left.
#   modal_gone_test.sh PROGRAM SOAK_PROBE none|openbox
# The game is played by the keyboard, each window given the keyboard before its keys as a click on it would; the
# probe reads off the screen whether a tile is left to press.
set -Eeuo pipefail

program=$1
probe=$2
desktop=$3

if [ "$desktop" = openbox ] && ! command -v openbox >/dev/null; then
  echo "skipped: Openbox is missing; install it with: apt-get install openbox"
  exit 77
fi

# shellcheck source-path=SCRIPTDIR source=x-display.sh
source "$(dirname "$0")/x-display.sh"

# Any command that fails unhandled ends the test, and says so.
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed"' ERR

start_display
export DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb
manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
if [ "$desktop" = openbox ]; then
  openbox >"$work/desktop.log" 2>&1 &
  started+=($!)
  wait_until manager_ready || fail "Openbox did not start: $(cat "$work/desktop.log")"
fi

# Qt's colour chooser is titled in Czech where Qt's translations are installed; the congratulation carries the
# program file's name.
colour_chooser="(Vybrat barvu|Select Color)"
font_chooser="Písmo"
congratulation="Kachlikovna"

# expect_shown TITLE WHAT: waits for the window, failing with what should have shown it.
expect_shown() { wait_until window_shown "$1" || fail "$2: no window \"$1\""; }
expect_gone() { wait_until window_gone "$1" || fail "$2: \"$1\" is still shown"; }

# keys TITLE KEY…: the window is given the keyboard, then the keys go to it. A window that a modal window blocks
# takes the keyboard all the same (the window manager's choice is bypassed), and ignores the keys.
keys() {
  local id
  id=$(shown_window "$1")
  [ -n "$id" ] || fail "no window \"$1\" to give the keys ${*:2}"
  timeout 10 xdotool windowfocus --sync "$id" || fail "\"$1\" did not take the keyboard"
  xdotool key "${@:2}"
}

# take_away TITLE BEHIND: another client takes the window away, as the current way says, and the program has heard
# of it: a window manager lets go of an unmapped window once it has seen the unmapping (WM_STATE goes), and the
# program has read all that the server told it before once it answers a ping at the window behind.
take_away() {
  local id behind
  id=$(shown_window "$1")
  [ -n "$id" ] || fail "no window \"$1\" to take away"
  xdotool "$way" "$id"
  expect_gone "$1" "$way"
  [ "$way" = windowunmap ] && { wait_until let_go "$id" || fail "the window manager kept \"$1\" after $way"; }
  behind=$(shown_window "$2")
  "$probe" ping "$behind" 10000 >/dev/null || fail "\"$2\" did not answer a ping after \"$1\" was taken away"
}
let_go() { ! xprop -id "$1" WM_STATE 2>/dev/null | grep -q "window state: \(Normal\|Iconic\)"; }

# Presses the clickable tile until the picture is uncovered. Each press goes to the game window, which takes the
# keyboard first: a press after the last tile's reaches the game window behind the congratulation, and is ignored.
win_level() {
  local game
  game=$(shown_window "Kachlíkovna")
  for _ in $(seq 2000); do
    window_shown "$congratulation" && return 0
    if ! "$probe" enabled-tile "$game" >/dev/null 2>&1; then
      expect_shown "$congratulation" "the picture uncovered"
      return 0
    fi
    keys "Kachlíkovna" space
  done
  fail "2000 presses did not uncover the picture"
}

# Starts the program and opens its settings window from the main menu, whose tab order is Start, Konec, Nastavení;
# the program's id is left in pid.
start_with_settings_open() {
  "$program" >"$work/program.log" 2>&1 &
  pid=$!
  started+=("$pid")
  expect_shown "Hlavní menu" "the program started"
  keys "Hlavní menu" Tab Tab Return
  expect_shown "Nastavení" "Nastavení"
}

# One run of the program, each modal window taken away the way $way says.
play_taking_windows_away() {
  local pid
  start_with_settings_open
  take_away "Nastavení" "Hlavní menu"
  keys "Hlavní menu" Return
  expect_shown "Nastavení" "the main menu's Nastavení after the settings window was taken away ($way)"

  # The settings window's tab order: OK, Barva pozadí, Font písma.
  keys "Nastavení" Tab Return
  expect_shown "$colour_chooser" "the settings' Barva pozadí"
  take_away "$colour_chooser" "Nastavení"
  keys "Nastavení" Return
  expect_shown "$colour_chooser" "the settings' Barva pozadí after the colour chooser was taken away ($way)"
  keys "$colour_chooser" Escape
  expect_gone "$colour_chooser" "Escape"

  keys "Nastavení" Tab Return
  expect_shown "$font_chooser" "the settings' Font písma"
  take_away "$font_chooser" "Nastavení"
  keys "Nastavení" Return
  expect_shown "$font_chooser" "the settings' Font písma after the font chooser was taken away ($way)"
  keys "$font_chooser" Escape
  expect_gone "$font_chooser" "Escape"

  keys "Nastavení" shift+Tab shift+Tab Return
  expect_gone "Nastavení" "the settings' OK"
  keys "Hlavní menu" Tab Return
  expect_shown "Kachlíkovna" "Start"

  keys "Kachlíkovna" alt+p
  expect_shown "Form4" "O programu"
  take_away "Form4" "Kachlíkovna"
  keys "Kachlíkovna" alt+p
  expect_shown "Form4" "O programu after the About window was taken away ($way)"
  keys "Form4" Return
  expect_gone "Form4" "the About window's OK"

  keys "Kachlíkovna" alt+n f
  expect_shown "$font_chooser" "Nastavení → Font písma"
  take_away "$font_chooser" "Kachlíkovna"
  keys "Kachlíkovna" alt+n b
  expect_shown "$colour_chooser" "Nastavení → Barva pozadí after the font chooser was taken away ($way)"
  take_away "$colour_chooser" "Kachlíkovna"

  win_level
  take_away "$congratulation" "Kachlíkovna"
  keys "Kachlíkovna" alt+p
  expect_shown "Form4" "O programu after the congratulation was taken away ($way)"
  keys "Form4" Return
  expect_gone "Form4" "the About window's OK"

  # Soubor → Konec ends the run: no modal loop is left running.
  keys "Kachlíkovna" alt+s k
  expect_end "$pid" "Soubor → Konec ($way)"
}

monitors() { xrandr --listmonitors | sed -n 's/^Monitors: //p'; }
no_monitor() { [ "$(monitors)" = 0 ]; }
one_monitor() { [ "$(monitors)" = 1 ]; }

# The screen goes and comes back, as a laptop's lid closed on its only screen and opened again: the X server keeps
# the settings window mapped all along, so it stays open, and answers once the screen is back.
settings_outlive_their_screen() {
  local pid
  start_with_settings_open
  # Xvfb turns its only output off, though it refuses the empty screen size that would go with it (and xrandr
  # says so in its status).
  xrandr --output screen --off 2>/dev/null || true
  wait_until no_monitor || fail "the screen did not go: $(xrandr --listmonitors)"
  "$probe" ping "$(shown_window "Hlavní menu")" 10000 >/dev/null || fail "the main menu did not answer without a screen"
  xrandr --output screen --auto
  wait_until one_monitor || fail "the screen did not come back: $(xrandr --listmonitors)"
  keys "Nastavení" Return
  expect_gone "Nastavení" "the settings' OK once the screen was back"
  keys "Hlavní menu" Tab Return
  expect_shown "Kachlíkovna" "Start once the screen was back"
}

# The client area's top left corner on the screen.
corner_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x "," y}'
}
corner_is() { [ "$(corner_of "$1")" = "$2" ]; }
corner_moved_from() { [ "$(corner_of "$1")" != "$2" ]; }

# The settings window moved elsewhere (by another client, as by the player's drag) and closed opens again where it
# was left, not at its designed place.
settings_open_where_they_were_left() {
  local pid
  start_with_settings_open
  local id designed left
  id=$(shown_window "Nastavení")
  designed=$(corner_of "$id")
  xdotool windowmove "$id" 200 150
  wait_until corner_moved_from "$id" "$designed" || fail "the settings window did not move from $designed"
  "$probe" ping "$id" 10000 >/dev/null || fail "the settings window did not answer a ping after it moved"
  left=$(corner_of "$id")
  keys "Nastavení" Return
  expect_gone "Nastavení" "the settings' OK"
  keys "Hlavní menu" Return
  expect_shown "Nastavení" "Nastavení again"
  id=$(shown_window "Nastavení")
  wait_until corner_is "$id" "$left" ||
    fail "the settings window left at $left opened again at $(corner_of "$id") (designed: $designed)"
}

# A window manager that starts while the settings window is open, as when the game was started before the desktop's
# own: it takes the window into a frame, unmapping it to do so, and the window stays open and answers.
settings_outlive_a_starting_window_manager() {
  local pid
  start_with_settings_open
  openbox >"$work/desktop.log" 2>&1 &
  started+=($!)
  wait_until manager_ready || fail "Openbox did not start: $(cat "$work/desktop.log")"
  framed_or_gone() { window_gone "Nastavení" || xprop -id "$(shown_window "Nastavení")" _NET_FRAME_EXTENTS | grep -q =; }
  wait_until framed_or_gone || fail "Openbox did not frame the settings window"
  "$probe" ping "$(shown_window "Hlavní menu")" 10000 >/dev/null || fail "the main menu did not answer under Openbox"
  window_shown "Nastavení" || fail "the settings window closed when a window manager started"
  keys "Nastavení" Return
  expect_gone "Nastavení" "the settings' OK under the window manager that started"
  keys "Hlavní menu" Tab Return
  expect_shown "Kachlíkovna" "Start under the window manager that started"
  keys "Kachlíkovna" alt+s k
  expect_end "$pid" "Soubor → Konec under the window manager that started"
}

for way in windowclose windowunmap; do
  play_taking_windows_away
done
settings_outlive_their_screen
settings_open_where_they_were_left
# Last: it leaves a window manager running.
if [ "$desktop" = none ] && command -v openbox >/dev/null; then
  settings_outlive_a_starting_window_manager
fi
echo "PASS ($desktop): every modal window destroyed or unmapped by another client closed, the settings outlived" \
  "their screen and a window manager starting, opened again where they were left, and the game went on"
