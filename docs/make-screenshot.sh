#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the real game in play for the README: starts it on an Xvfb display of its own, presses "Start",
# clicks tiles as they become clickable, and saves the game window as docs/screenshot.png.
#   docs/make-screenshot.sh [BUILD_DIR]   builds the program and the tests' window probe there (build-screenshot/)
# Needs the packages of `./build.sh test` and imagemagick; optipng, when installed, makes the picture smaller.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-screenshot}
picture=$here/docs/screenshot.png
# Enough clicks to uncover a good part of the picture while leaving most tiles to show their numbers.
clicks=14

# shellcheck source-path=SCRIPTDIR source=../tests/ui/x-display.sh
source "$here/tests/ui/x-display.sh"

[ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target kachlikovna soak_probe >/dev/null
program=$build/ui/kachlikovna
probe=$build/tests/soak/soak_probe

start_display
QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: "$program" >"$work/program.log" 2>&1 &
started+=($!)

menu=$(wait_until "$probe" window "Hlavní menu") || fail "the main menu window did not appear"
xdotool mousemove --window "$menu" 172 52 click 1 # "Start"
game=$(wait_until "$probe" window "Kachlíkovna") || fail "the game window did not appear after Start"

# A click as a player makes it: on the tile drawn normally among the greyed ones. Each click on a 1 uncovers a
# square.
for _ in $(seq "$clicks"); do
  read -r x y < <(wait_until "$probe" enabled-tile "$game") || fail "no clickable tile came up"
  xdotool mousemove --window "$game" "$x" "$y" click 1
  sleep 0.4
done
# The pointer off the board, so no tile is shown hovered; then three growth ticks (2 s each) raise a few tiles, so
# the board shows numbers above 1 as it does in play.
xdotool mousemove 0 0
sleep 6.5

import -window "$game" -strip "$work/screenshot.png"
if command -v optipng >/dev/null 2>&1; then
  optipng -quiet -o7 "$work/screenshot.png"
fi
cp "$work/screenshot.png" "$picture"
echo "Saved $picture"
