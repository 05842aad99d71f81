#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built game through XWayland under GNOME's own compositor, mutter, on a 3840 × 2160 screen without a
# monitor, at 100 % and at 200 %, with the dpi announced as GNOME's settings daemon announces it. At each scale the
# windows' client areas are their designed sizes times the scale and, with mutter's title bar, make up the designed
# outer sizes, so that the About window's OK lies inside it. Skips (status 77) naming what is missing.
#   gnome_scale_test.sh PROGRAM SCALE      SCALE is GNOME's whole scale: 1 or 2
set -Eeuo pipefail

skip() {
  echo "skipped: $1"
  exit 77
}

if [ "${1:-}" != --on-own-bus ]; then
  for tool in mutter:mutter xsettingsd:xsettingsd xrdb:x11-xserver-utils xdotool:xdotool xwininfo:x11-utils \
    xprop:x11-utils gdbus:libglib2.0-bin dbus-run-session:dbus; do
    command -v "${tool%%:*}" >/dev/null || skip "${tool%%:*} is missing; install it with: apt-get install ${tool#*:}"
  done
  # mutter asks the session bus for its display settings, so it gets a bus of its own that ends with the test.
  exec dbus-run-session -- "$0" --on-own-bus "$@"
fi
program=$2
scale=$3

# shellcheck source-path=SCRIPTDIR source=x-display.sh
source "$(dirname "$0")/x-display.sh"
read_designed_layout
# Any command that fails unhandled ends the test, and says so.
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed"' ERR

# Mutter names its monitor-less screen so; the monitors.xml of the test's own configuration folder scales it.
monitors_xml() {
  cat <<XML
<monitors version="2">
  <configuration>
    <logicalmonitor>
      <x>0</x><y>0</y><scale>$1</scale><primary>yes</primary>
      <monitor>
        <monitorspec><connector>Meta-0</connector><vendor>MetaVendor</vendor><product>MetaVirtualMonitor</product><serial>0x00</serial></monitorspec>
        <mode><width>3840</width><height>2160</height><rate>60.000</rate></mode>
      </monitor>
    </logicalmonitor>
  </configuration>
</monitors>
XML
}

# Starts mutter at the scale, with XWayland, and points DISPLAY and XAUTHORITY at its X server.
start_mutter() {
  local scale=$1 log=$work/mutter-$1.log
  export XDG_CONFIG_HOME=$work/config-$scale
  mkdir -p "$XDG_CONFIG_HOME"
  monitors_xml "$scale" >"$XDG_CONFIG_HOME/monitors.xml"
  use_own_runtime_dir
  mutter --headless --wayland --virtual-monitor 3840x2160 --wayland-display="scale-test-$scale" >"$log" 2>&1 &
  started+=($!)
  wait_until grep -q "Using public X11 display" "$log" || fail "mutter did not start: $(cat "$log")"
  DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log")
  XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
  export DISPLAY XAUTHORITY
  # Its X server takes clients once mutter manages it as the window manager.
  wait_until manager_ready || fail "mutter did not take its X server as the window manager"
  # mutter offers its display settings on the bus a moment after its X server is up.
  wait_until monitor_scale_is "$scale" || fail "mutter did not take the scale $scale from monitors.xml"
}

manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

monitor_scale_is() {
  gdbus call --session --dest org.gnome.Mutter.DisplayConfig --object-path /org/gnome/Mutter/DisplayConfig \
    --method org.gnome.Mutter.DisplayConfig.GetCurrentState 2>/dev/null | grep -q "(0, 0, $1.0, "
}

# As GNOME's settings daemon does: the dpi in the X resources and over XSETTINGS (in 1024ths), beside the window
# scale, which Qt does not read.
announce_scale() {
  local dpi=$((96 * $1))
  echo "Xft.dpi: $dpi" | xrdb -merge
  printf 'Xft/DPI %d\nGdk/WindowScalingFactor %d\n' $((dpi * 1024)) "$1" >"$work/xsettingsd-$1.conf"
  xsettingsd -c "$work/xsettingsd-$1.conf" >"$work/xsettingsd-$1.log" 2>&1 &
  started+=($!)
  wait_until grep -q "Took ownership" "$work/xsettingsd-$1.log" || fail "xsettingsd did not start"
}

# The client area's size as "wxh", and the height of the title bar mutter puts above it.
client_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
title_bar() { xprop -id "$1" _NET_FRAME_EXTENTS | awk -F', ' '{print $3 + 0}'; }

# expect_window TITLE WIDTH HEIGHT SCALE: the window's client area is WIDTH × SCALE wide, and with the title bar it
# is HEIGHT × SCALE high, its designed outer size.
# The game fits the window to its frame once mutter has framed it (its title bar known), which may come a moment
# after the window shows.
expect_window() {
  local window=$1 title=$2 width=$(($3 * $5)) height=$(($4 * $5)) size bar
  designed_size() {
    size=$(client_size "$window")
    bar=$(title_bar "$window")
    [ "$bar" -gt 0 ] && [ "${size%x*}" -eq "$width" ] && [ $((${size#*x} + bar)) -eq "$height" ]
  }
  wait_until designed_size && return 0
  [ "${size%x*}" -eq "$width" ] || fail "$title at scale $5 is ${size%x*} pixels wide, not $width"
  fail "$title at scale $5: client ${size#*x} and title bar $bar pixels high, not $height"
}

play_at_scale() {
  local scale=$1 menu game about
  start_mutter "$scale"
  announce_scale "$scale"
  DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
  started+=($!)
  wait_until window_shown "Hlavní menu" || fail "the main menu did not appear at scale $scale"
  menu=$(shown_window "Hlavní menu")
  expect_window "$menu" "the main menu" "$MAIN_MENU_WIDTH" "$MAIN_MENU_HEIGHT" "$scale"
  xdotool mousemove --window "$menu" $((MAIN_MENU_START_CENTRE_X * scale)) $((MAIN_MENU_START_CENTRE_Y * scale)) click 1
  wait_until window_shown "Kachlíkovna" || fail "Start did not show the game window at scale $scale"
  game=$(shown_window "Kachlíkovna")
  expect_window "$game" "the game window" "$GAME_WINDOW_WIDTH" "$GAME_WINDOW_HEIGHT" "$scale"
  # The main menu's window is freed for the rest of the run, once mutter has let go of it (mutter handling the
  # window's unmapping, then meeting it destroyed, ended, its X server with it).
  wait_until window_freed "$menu" || fail "the main menu's window was not freed after Start at scale $scale"
  # "O programu" on the menu bar.
  xdotool mousemove --window "$game" $((280 * scale)) $((10 * scale)) click 1
  wait_until window_shown "Form4" || fail "O programu did not show the About window at scale $scale"
  about=$(shown_window "Form4")
  expect_window "$about" "the About window" "$ABOUT_WIDTH" "$ABOUT_HEIGHT" "$scale"
  [ "$(client_size "$about" | cut -dx -f2)" -ge $(((ABOUT_OK_TOP + ABOUT_OK_HEIGHT) * scale)) ] ||
    fail "the About window's OK is cut off"
  echo "PASS: at scale $scale every window is its designed size times $scale"
}

play_at_scale "$scale"
