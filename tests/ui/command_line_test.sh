#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built game's own command line and the player's scale. --help, -h and --version answer on standard output with
# status 0 and open no window, with or without a display. An unknown option is named in one line and the game
# starts, Qt's own options working beside it. A QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS that is no scale is named
# in one line and the main menu opens at its unscaled size; a Czech decimal comma scales it. A blank scale variable
# counts as unset, and the desktop's dpi is bounded by the screen.
#   command_line_test.sh PROGRAM VERSION
set -euo pipefail

program=$1
version=$2

# shellcheck source-path=SCRIPTDIR source=x-display.sh
source "$(dirname "$0")/x-display.sh"

# expect_answer OPTION… : the program prints its answer to standard output, nothing to standard error, and ends
# with status 0 within 10 seconds, whatever display there is or is not.
expect_answer() {
  local status=0
  timeout 10 "$program" "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
  [ "$status" -eq 0 ] || fail "$*: status $status; it said: $(cat "$work/out" "$work/err")"
  [ ! -s "$work/err" ] || fail "$*: standard error is not empty: $(cat "$work/err")"
}

# Without a display.
(
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
  expect_answer --version
  [ "$(cat "$work/out")" = "kachlikovna $version" ] || fail "--version printed: $(cat "$work/out")"
  for option in --help -h -help; do
    expect_answer "$option"
    grep -q "^Použití: kachlikovna" "$work/out" || fail "$option printed no usage: $(cat "$work/out")"
    grep -qe "--version" "$work/out" || fail "$option does not name --version: $(cat "$work/out")"
  done
  status=0
  "$program" --version >/dev/full 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "--version into a full disk: status $status instead of 1"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "--version into a full disk: not one line but: $(cat "$work/err")"
)
echo "ok: --help, -h and --version without a display"

start_display
unset WAYLAND_DISPLAY QT_SCALE_FACTOR
export DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb
main_menu() { shown_window "Hlavní menu"; }
main_menu_shown() { [ -n "$(main_menu)" ]; }

# On a display, beside Qt's options, the answer still ends the program instead of starting the game.
expect_answer -style fusion --version
expect_answer -geometry +20+30 --help -name kachlikovna-test
echo "ok: --help and --version on a display end the program"

# start_game [VAR=value…] [-- OPTION…]: starts the game, waits for the main menu and ends the game again; the main
# menu's geometry as xwininfo gives it is left in $work/geometry and what the game said in $work/program.log.
start_game() {
  local program_pid
  start_program "$@"
  wait_until main_menu_shown || fail "the main menu did not appear"
  xwininfo -id "$(main_menu)" >"$work/geometry"
  kill "$program_pid"
  wait "$program_pid" || true
  main_menu_gone() { ! main_menu_shown; }
  wait_until main_menu_gone || fail "the main menu stayed after the game ended"
}

# said_one_line WHAT WORD…: the game said one line, and it contains every WORD.
said_one_line() {
  local what=$1 word
  shift
  [ "$(wc -l <"$work/program.log")" -eq 1 ] || fail "$what: not one line"
  for word in "$@"; do
    grep -qF -- "$word" "$work/program.log" || fail "$what: the line does not name $word"
  done
  echo "ok: $what: $(cat "$work/program.log")"
}

size() { awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }' "$work/geometry"; }

start_game
[ ! -s "$work/program.log" ] || fail "the game without options said something"
unscaled=$(size)
echo "ok: the main menu unscaled is $unscaled"

start_game -- --fulscreen
said_one_line "an unknown option" '„--fulscreen“'

# Qt takes its own options, of the X window system among them, and leaves only the unknown one.
start_game -- -style fusion -name kachlikovna-test --bogus -geometry +20+30
said_one_line "Qt's options beside an unknown one" '„--bogus“'
grep -qE "fusion|style|geometry|kachlikovna-test" "$work/program.log" && fail "Qt's options were named unknown"
grep -q "Absolute upper-left X: *20$" "$work/geometry" || fail "-geometry +20+30 was not followed: $(cat "$work/geometry")"
grep -q "Absolute upper-left Y: *30$" "$work/geometry" || fail "-geometry +20+30 was not followed: $(cat "$work/geometry")"
echo "ok: -style, -name and -geometry are Qt's, and -geometry is followed"

# Values of QT_SCALE_FACTOR that made no window, or one too small to see.
for scale in 0 -0 nan inf 1e9 -1 0.01 velký; do
  start_game QT_SCALE_FACTOR="$scale"
  said_one_line "QT_SCALE_FACTOR=$scale" "QT_SCALE_FACTOR" '„'"$scale"'“'
  [ "$(size)" = "$unscaled" ] || fail "QT_SCALE_FACTOR=$scale: the main menu is $(size), not $unscaled"
done

start_game QT_SCALE_FACTOR=1,5
[ ! -s "$work/program.log" ] || fail "QT_SCALE_FACTOR=1,5: the game said something"
scaled=$(size)
awk -v unscaled="$unscaled" -v scaled="$scaled" 'BEGIN {
  split(unscaled, u, "x"); split(scaled, s, "x")
  exit !((s[1] - 1.5 * u[1]) ^ 2 <= 1 && (s[2] - 1.5 * u[2]) ^ 2 <= 1)
}' || fail "QT_SCALE_FACTOR=1,5: the main menu is $scaled, not 1.5 times $unscaled"
echo "ok: QT_SCALE_FACTOR=1,5 scales the main menu from $unscaled to $scaled"

# expect_size WHAT SIZE [VAR=value…]: the game started with the variables, silent, its main menu SIZE.
expect_size() {
  local what=$1 expected=$2
  shift 2
  start_game "$@"
  [ ! -s "$work/program.log" ] || fail "$what: the game said $(cat "$work/program.log")"
  [ "$(size)" = "$expected" ] || fail "$what: the main menu is $(size), not $expected"
  echo "ok: $what: the main menu is $expected"
}

# expect_said WHAT SIZE WORD… -- VAR=value…: the game started with the variables said one line naming every WORD,
# and its main menu is SIZE.
expect_said() {
  local what=$1 expected=$2 words=()
  shift 2
  while [ "$1" != -- ]; do
    words+=("$1")
    shift
  done
  shift
  start_game "$@"
  said_one_line "$what" "${words[@]}"
  [ "$(size)" = "$expected" ] || fail "$what: the main menu is $(size), not $expected"
}

# The screen factors, as a list or by the screens' names, each a scale like QT_SCALE_FACTOR; anything else is
# named and the game starts at its usual size. Xvfb's one screen is "screen".
expect_size "QT_SCREEN_SCALE_FACTORS=2" 710x736 QT_SCREEN_SCALE_FACTORS=2
expect_size "QT_SCREEN_SCALE_FACTORS=2;1" 710x736 "QT_SCREEN_SCALE_FACTORS=2;1"
for factors in 1e308 1e-300 inf nan 0.0001 0.01 1000 1e5 32767 "2;1e5" "screen=0.01" "=2" ";"; do
  expect_said "QT_SCREEN_SCALE_FACTORS=$factors" "$unscaled" QT_SCREEN_SCALE_FACTORS '„'"$factors"'“' -- \
    QT_SCREEN_SCALE_FACTORS="$factors"
done

# The desktop's dpi, 200 % on this 1280 × 1024 screen: a blank variable of the player's takes nothing from it.
echo "Xft.dpi: 192" | xrdb -merge
expect_size "Xft.dpi 192" 710x736
for variable in QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_QPA_PLATFORM; do
  expect_size "Xft.dpi 192, $variable blank" 710x736 "$variable= "
done
# A dpi that would make the main menu larger than the screen gives the largest whole scale at which it fits.
for dpi in 2000 100000 1e9; do
  echo "Xft.dpi: $dpi" | xrdb -merge
  expect_said "Xft.dpi $dpi" 710x736 Xft.dpi '„'"$dpi"'“' -- DISPLAY="$DISPLAY"
done
expect_said "QT_FONT_DPI=100000" 710x736 QT_FONT_DPI '„100000“' -- QT_FONT_DPI=100000
echo "Xft.dpi: velký" | xrdb -nocpp -merge
expect_said "Xft.dpi velký" "$unscaled" Xft.dpi '„velký“' -- DISPLAY="$DISPLAY"
xrdb -load /dev/null
echo "PASS: the game's own options answer without a display, unknown ones are named, scales are checked"
