#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# After a modal window closes, the player's next click on the window behind acts at once. Driven by a real
# pointer through a desktop: Weston with XWayland on a seat of its own (Weston nested in Xvfb, whose pointer is
# its mouse), or Openbox on Xvfb. The click comes a fifth of a second after the close: on Weston a window that
# does not hand the activation back loses it.
#   modal_click_test.sh PROGRAM weston|openbox
# Skips (status 77) naming the Debian package when the desktop is missing.
set -euo pipefail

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

window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
window_shown() { [ -n "$(window_id "$1")" ]; }
window_gone() { ! window_shown "$1"; }

# point TITLE X Y: the pointer to (X, Y) of the window's client area, moved by the seat's own mouse. Weston's
# window on Xvfb learns where the pointer is when it enters, so the first move comes in from outside it.
point() {
  local id corner
  id=$(window_id "$1")
  [ -n "$id" ] || fail "no window \"$1\" to point at"
  corner=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
  read -r x y <<<"$corner"
  DISPLAY=$seat xdotool mousemove $((x + $2)) $((y + $3))
}
enter_and_click() {
  DISPLAY=$seat xdotool mousemove 1390 1090
  sleep 0.2
  point "$@"
  sleep 0.3
  DISPLAY=$seat xdotool click 1
}
glide_and_click() {
  point "$@"
  DISPLAY=$seat xdotool click 1
}

# first_click_acts MODAL BEHIND X Y SHOWN|-GONE WHAT: with the modal window just closed, (X, Y) of the window
# behind is clicked at once; the click must show the window SHOWN, or close the window GONE.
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
wait_until window_shown "Hlavní menu" || fail "the main menu did not show"
sleep 1

# Main menu: "Start" at (112, 32) 121 × 41, "Nastavení" at (112, 88). Settings: "Barva pozadí" at (72, 216)
# 113 × 33, OK at (128, 328) 89 × 25. The chooser is closed by Escape.
enter_and_click "Hlavní menu" 172 108
wait_until window_shown "Nastavení" || fail "Nastavení did not show the settings"
sleep 1
glide_and_click "Nastavení" 128 232
wait_until window_shown "$chooser" || fail "Barva pozadí did not show the colour chooser"
sleep 1
DISPLAY=$seat xdotool key Escape
first_click_acts "$chooser" "Nastavení" 172 340 -"Nastavení" "colour chooser"
first_click_acts "Nastavení" "Hlavní menu" 172 52 "Kachlíkovna" "settings"

# The game window's "O programu" is the menu bar's last item; the About window's OK at (256, 272) 105 × 25.
sleep 1
enter_and_click "Kachlíkovna" 290 10
wait_until window_shown "Form4" || fail "O programu did not show the About window"
sleep 1
glide_and_click "Form4" 308 284
first_click_acts "Form4" "Kachlíkovna" 290 10 "Form4" "About"
echo "PASS ($desktop): the first click after the colour chooser, the settings and the About window closed acted"
