#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a compositor that stretches X windows, Weston with its output at scale 2: started as a player starts
# it, it is drawn at the screen's own pixels, its main menu twice its design size and as sharp as a Wayland client
# draws; the same game forced through XWayland shows what the player would otherwise see, the window stretched and
# blurred. Both read from Weston's own screenshots. Skips (status 77) naming what is missing.
#   compositor_scale_test.sh PROGRAM MEASURE
set -euo pipefail

program=$1
measure=$2
skip() {
  echo "SKIP: $*"
  exit 77
}
command -v weston >/dev/null || skip "Weston is missing; install it with: apt-get install weston xwayland"
command -v Xwayland >/dev/null || skip "XWayland is missing; install it with: apt-get install xwayland"
command -v weston-screenshooter >/dev/null || skip "weston-screenshooter is missing; install it with: apt-get install weston"
/usr/bin/python3 -c "import PIL" 2>/dev/null || skip "Python's imaging library is missing; install it with: apt-get install python3-pil"

# shellcheck source-path=SCRIPTDIR source=x-display.sh
source "$(dirname "$0")/x-display.sh"

# A desktop of one colour without a panel, so that what is not that colour is the game; pixels Weston draws
# itself, so that a screenshot shows the clients' own; --debug lets its screenshooter run.
desktop=336699
printf '[shell]\nbackground-color=0xff%s\npanel-position=none\n' $desktop >"$work/weston.ini"
start_compositor --config="$work/weston.ini" --use-pixman --scale=2 --debug
unset QT_QPA_PLATFORM
export DBUS_SESSION_BUS_ADDRESS=disabled:

# shoot FOLDER: Weston's screenshot of the whole screen, left in FOLDER/screen.png.
shoot() {
  mkdir -p "$1"
  (cd "$1" && rm -f ./*.png && weston-screenshooter >/dev/null 2>&1 && mv ./*.png screen.png)
}

# screenshot NAME [VAR=value…] [-- OPTION…]: the game started with the variables and options given, its main menu
# measured once it is drawn (two screenshots in a row alike) into $work/NAME.txt, and the game ended again.
screenshot() {
  local name=$1 program_pid
  shift
  start_program "$@"
  : >"$work/$name.txt"
  drawn() {
    local before
    before=$(cat "$work/$name.txt")
    shoot "$work/$name" &&
      /usr/bin/python3 "$measure" "$work/$name/screen.png" $desktop >"$work/$name.txt" &&
      [ "$(cat "$work/$name.txt")" = "$before" ]
  }
  wait_until drawn || fail "$name: no main menu on the screen, or it does not stay: $(cat "$work/$name.txt")"
  kill "$program_pid"
  wait "$program_pid" || true
  echo "ok: $name: $(cat "$work/$name.txt")"
}

screenshot default
read -r width height sharpness <"$work/default.txt"
# Weston places a Wayland client itself; within the screen, whole, twice its design size.
[ "$width" -eq 710 ] && [ "$height" -eq 736 ] || fail "the main menu is ${width}x$height screen pixels, not 710x736"
screenshot xwayland QT_QPA_PLATFORM=xcb
read -r _ _ stretched <"$work/xwayland.txt"
# A sharp edge is a step between neighbouring pixels of more than a third of the grey scale: the text's edges at
# the screen's pixels make a good part of the steps in the window, a stretched window's hardly any.
awk -v sharp="$sharpness" -v stretched="$stretched" 'BEGIN { exit !(stretched < 0.1 && sharp > 0.15) }' ||
  fail "sharp edges: $sharpness of the steps drawn as started, $stretched through XWayland"
echo "PASS: at output scale 2 the game draws at the screen's pixels, twice its design size"
