#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plasma on Wayland at 200 % with X applications scaling themselves: KWin with its Breeze frames, its output and its
# XWayland at scale 2, the desktop's 192 dpi in the X resources. The game opens through XWayland; each window's
# frame, as the X window tree has it, is the designed outer size and place, twice the design, whatever size KWin
# reports for the frame. Skips (status 77) where KWin cannot start here.
#   kwin_frame_test.sh PROGRAM
set -euo pipefail

program=$1
skip() {
  echo "SKIP: $*"
  exit 77
}
# What build.sh installs; KWin's frames come with its Breeze style.
for tool in kwin_wayland:kwin-wayland Xwayland:xwayland xrdb:x11-xserver-utils xdotool:xdotool xwininfo:x11-utils \
  xprop:x11-utils; do
  command -v "${tool%%:*}" >/dev/null ||
    { echo "FAIL: ${tool%%:*} is missing; install it with: apt-get install ${tool#*:}" >&2 && exit 1; }
done
compgen -G "/usr/lib/*/qt5/plugins/org.kde.kdecoration2/breezedecoration.so" >/dev/null ||
  { echo "FAIL: KWin's Breeze frames are missing; install them with: apt-get install kwin-style-breeze" >&2 && exit 1; }

# shellcheck source-path=SCRIPTDIR source=x-display.sh
source "$(dirname "$0")/x-display.sh"
read_designed_layout
scale=2

# KWin's own settings, in a folder of the test's: Breeze frames, XWayland at the output's scale (Plasma's "apply
# scaling themselves"), drawn without a GPU.
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
printf '[org.kde.kdecoration2]\nlibrary=org.kde.breeze\ntheme=Breeze\n\n[Xwayland]\nScale=%s\n\n[Compositing]\nBackend=QPainter\n' \
  $scale >"$XDG_CONFIG_HOME/kwinrc"
use_own_runtime_dir
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# The installed KWin carries a file capability, which a container may refuse to start ("Operation not permitted");
# a copy carries none. The program KWin starts once its X server is up tells the X display.
cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
# shellcheck disable=SC2016 # the display KWin gives the program it starts
printf '#!/bin/sh\necho "$DISPLAY" >"%s/x-display"\n' "$work" >"$work/tell-display"
chmod +x "$work/tell-display"
"$work/kwin_wayland" --virtual --xwayland --no-lockscreen --width 1280 --height 1024 --scale $scale \
  --socket kwin-test "$work/tell-display" >"$work/kwin.log" 2>&1 &
started+=($!)
kwin_ready() { [ -s "$work/x-display" ] || ! kill -0 "${started[-1]}" 2>/dev/null; }
wait_until kwin_ready
[ -s "$work/x-display" ] || skip "KWin did not start here: $(tail -n 5 "$work/kwin.log")"
DISPLAY=$(cat "$work/x-display")
WAYLAND_DISPLAY=kwin-test
XDG_CURRENT_DESKTOP=KDE
export DISPLAY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP
echo "Xft.dpi: $((96 * scale))" | xrdb -merge

# The frame KWin has put the window in: the X window just below the root that holds it.
frame_of() {
  local window=$1 parent
  while parent=$(xwininfo -children -id "$window" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p') &&
    [ "$(xwininfo -children -id "$parent" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')" != 0x0 ]; do
    window=$parent
  done
  echo "$window"
}
# The frame's place and size on the screen as "x y width height", once KWin has framed the window.
framed() {
  local frame
  frame=$(frame_of "$1")
  [ "$frame" != "$1" ] && xwininfo -id "$frame" |
    awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2}
         END {print x, y, w, h}'
}

# expect_frame WINDOW TITLE LEFT TOP WIDTH HEIGHT: the window's frame settles at the designed place and outer
# size, in X pixels at the scale.
expect_frame() {
  local window=$1 title=$2 want="$(($3 * scale)) $(($4 * scale)) $(($5 * scale)) $(($6 * scale))" seen=""
  at_design() {
    seen=$(framed "$window") && [ "$seen" = "$want" ]
  }
  wait_until at_design || fail "$title: frame at x y width height = $seen, not $want as designed"
  # A frame without a title bar would hold nothing to misreport.
  title_bar=$(($(xwininfo -id "$window" | awk '/Absolute upper-left Y:/ {print $4}') - $4 * scale))
  [ "$title_bar" -gt 0 ] || fail "$title: KWin drew no title bar; did it load its Breeze frames? $(cat "$work/kwin.log")"
  echo "ok: $title: frame $seen; title bar $(xprop -id "$window" _NET_FRAME_EXTENTS | awk -F', ' '{print $3}')" \
    "pixels high as KWin reports it, $title_bar drawn"
}

# press WINDOW X Y: a click at the design point X, Y of the window's client area.
press() { xdotool mousemove --window "$1" $(($2 * scale)) $(($3 * scale)) click 1; }

"$program" >"$work/program.log" 2>&1 &
started+=($!)
wait_until window_shown "Hlavní menu" || fail "the main menu did not appear"
menu=$(shown_window "Hlavní menu")
expect_frame "$menu" "the main menu" "$MAIN_MENU_LEFT" "$MAIN_MENU_TOP" "$MAIN_MENU_WIDTH" "$MAIN_MENU_HEIGHT"
# A modal window, which belongs to the main menu.
press "$menu" "$MAIN_MENU_SETTINGS_CENTRE_X" "$MAIN_MENU_SETTINGS_CENTRE_Y"
wait_until window_shown "Nastavení" || fail "Nastavení did not show the settings window"
settings=$(shown_window "Nastavení")
expect_frame "$settings" "the settings window" "$SETTINGS_LEFT" "$SETTINGS_TOP" "$SETTINGS_WIDTH" "$SETTINGS_HEIGHT"
press "$settings" "$SETTINGS_OK_CENTRE_X" "$SETTINGS_OK_CENTRE_Y"
wait_until window_gone "Nastavení" || fail "OK did not close the settings window"
press "$menu" "$MAIN_MENU_START_CENTRE_X" "$MAIN_MENU_START_CENTRE_Y"
wait_until window_shown "Kachlíkovna" || fail "Start did not show the game window"
expect_frame "$(shown_window "Kachlíkovna")" "the game window" "$GAME_WINDOW_LEFT" "$GAME_WINDOW_TOP" \
  "$GAME_WINDOW_WIDTH" "$GAME_WINDOW_HEIGHT"
echo "PASS: on KWin at 200 % every window's frame is its designed outer size and place"
