#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# After a modal window closes, the player's next click on the window behind acts at once. Driven by a real
# pointer through a desktop: Weston with XWayland on a seat of its own (Weston nested in Xvfb, whose pointer is
# its mouse), or Openbox on Xvfb. The click comes a fifth of a second after the close: on Weston a window that
# does not hand the activation back loses it. Each step waits for what it needs (a window shown and given the
# keyboard, the pointer seen where it was moved) and a failing step says what did not happen.
#   modal_click_test.sh PROGRAM weston|openbox
# Skips (status 77) naming the Debian package when the desktop is missing.
set -Eeuo pipefail

program=$1
desktop=$2

skip() {
  echo "skipped: $1"
  exit 77
}
case $desktop in
  weston)
    command -v weston >/dev/null || skip "Weston is missing; install it with: apt-get install weston xwayland"
    command -v Xwayland >/dev/null || skip "XWayland is missing; install it with: apt-get install xwayland"
    ;;
  openbox) command -v openbox >/dev/null || skip "Openbox is missing; install it with: apt-get install openbox" ;;
esac

# shellcheck source-path=SCRIPTDIR source=x-display.sh
source "$(dirname "$0")/x-display.sh"

# Xvfb larger than Weston's window, so that the pointer can leave it and enter again where wanted.
SCREEN=1400x1100x24 start_display
seat=$DISPLAY
export DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb
if [ "$desktop" = weston ]; then
  weston --backend=x11-backend.so --use-pixman --xwayland --idle-time=0 --width=1280 --height=1024 \
    --socket=wayland-test >"$work/desktop.log" 2>&1 &
  started+=($!)
  compositor_ready() { [ -S "$XDG_RUNTIME_DIR/wayland-test" ] && grep -q "xserver listening" "$work/desktop.log"; }
  wait_until compositor_ready || fail "Weston did not start: $(cat "$work/desktop.log")"
  DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/desktop.log" | head -n1)
  export WAYLAND_DISPLAY=wayland-test
else
  openbox >"$work/desktop.log" 2>&1 &
  started+=($!)
  manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  wait_until manager_ready || fail "Openbox did not start: $(cat "$work/desktop.log")"
fi

# Any command that fails unhandled ends the test, and says so.
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed"' ERR

# Where the controls are clicked, in their window's client area: the middle of each control as the windows lay it
# out, from the build's layout file, and the game window's menu bar's last item, "O programu", where Qt's menu bar
# puts it.
read_designed_layout
start=("$MAIN_MENU_START_CENTRE_X" "$MAIN_MENU_START_CENTRE_Y")
settings=("$MAIN_MENU_SETTINGS_CENTRE_X" "$MAIN_MENU_SETTINGS_CENTRE_Y")
background_colour=("$SETTINGS_BACKGROUND_COLOUR_CENTRE_X" "$SETTINGS_BACKGROUND_COLOUR_CENTRE_Y")
settings_ok=("$SETTINGS_OK_CENTRE_X" "$SETTINGS_OK_CENTRE_Y")
about=(290 10)
about_ok=("$ABOUT_OK_CENTRE_X" "$ABOUT_OK_CENTRE_Y")

# The window manager has given the window the keyboard: it is mapped, framed and placed, ready for the player.
window_active() {
  local id
  id=$(shown_window "$1")
  [ -n "$id" ] && [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$id" ]
}

# expect_active TITLE WHAT: the window shows and takes the keyboard, or the test fails naming what should have
# shown it.
expect_active() {
  wait_until window_shown "$1" || fail "$2 did not show \"$1\""
  wait_until window_active "$1" || fail "$2 showed \"$1\", but it never took the keyboard"
}

# The pointer's place as the desktop's X server knows it: where XWayland has been told it is by Weston.
pointer_at() { [ "$(xdotool getmouselocation 2>/dev/null | awk '{print $1, $2}')" = "x:$1 y:$2" ]; }

# point TITLE X Y: the pointer to (X, Y) of the window's client area, moved by the seat's own mouse, once the desktop
# has seen it arrive there. Weston's window on Xvfb learns where the pointer is when it enters, so for a first
# move the pointer comes in from outside it.
point() {
  local id corner x y
  id=$(shown_window "$1")
  [ -n "$id" ] || fail "no window \"$1\" to point at"
  corner=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
  read -r x y <<<"$corner"
  DISPLAY=$seat xdotool mousemove --sync $((x + $2)) $((y + $3))
  wait_until pointer_at $((x + $2)) $((y + $3)) || fail "the desktop did not see the pointer reach \"$1\" at $2,$3"
}
enter_and_click() {
  DISPLAY=$seat xdotool mousemove --sync 1390 1090
  point "$@"
  DISPLAY=$seat xdotool click 1
}
glide_and_click() {
  point "$@"
  DISPLAY=$seat xdotool click 1
}

# first_click_acts MODAL BEHIND X Y SHOWN|-GONE WHAT: a fifth of a second after the modal window closed, as a quick
# player's next click comes, (X, Y) of the window behind is clicked; the click must show the window SHOWN, or close
# the window GONE.
first_click_acts() {
  wait_until window_gone "$1" || fail "$6: \"$1\" did not close"
  sleep 0.2
  glide_and_click "$2" "$3" "$4"
  if [ "${5#-}" = "$5" ]; then
    wait_until window_shown "$5"
  else
    wait_until window_gone "${5#-}"
  fi || fail "$6: the first click on \"$2\" after \"$1\" closed did not act"
}

# Qt's colour chooser is titled in Czech where Qt's translations are installed.
chooser="(Vybrat barvu|Select Color)"

"$program" >"$work/program.log" 2>&1 &
started+=($!)
expect_active "Hlavní menu" "the program"

enter_and_click "Hlavní menu" "${settings[@]}"
expect_active "Nastavení" "Nastavení"
glide_and_click "Nastavení" "${background_colour[@]}"
expect_active "$chooser" "Barva pozadí"
# The chooser is closed by Escape.
DISPLAY=$seat xdotool key Escape
first_click_acts "$chooser" "Nastavení" "${settings_ok[@]}" -"Nastavení" "colour chooser"
first_click_acts "Nastavení" "Hlavní menu" "${start[@]}" "Kachlíkovna" "settings"

expect_active "Kachlíkovna" "Start"
enter_and_click "Kachlíkovna" "${about[@]}"
expect_active "Form4" "O programu"
glide_and_click "Form4" "${about_ok[@]}"
first_click_acts "Form4" "Kachlíkovna" "${about[@]}" "Form4" "About"
echo "PASS ($desktop): the first click after the colour chooser, the settings and the About window closed acted"
