#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built game's own command line and the player's scale. --help, -h and --version answer on standard output with
# status 0 and open no window, with or without a display. An unknown option is named in one line and the game
# starts, Qt's own options working beside it. A QT_SCALE_FACTOR that is no scale is named in one line and the main
# menu opens at its unscaled size; a Czech decimal comma scales it.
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
main_menu() { xdotool search --onlyvisible --name '^Hlavní menu$' 2>/dev/null | head -n1; }
main_menu_shown() { [ -n "$(main_menu)" ]; }

# On a display, beside Qt's options, the answer still ends the program instead of starting the game.
expect_answer -style fusion --version
expect_answer -geometry +20+30 --help -name kachlikovna-test
echo "ok: --help and --version on a display end the program"

# start_game [VAR=value…] [-- OPTION…]: starts the game, waits for the main menu and ends the game again; the main
# menu's geometry as xwininfo gives it is left in $work/geometry and what the game said in $work/program.log.
start_game() {
  local variables=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    variables+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  env "${variables[@]}" "$program" "$@" >"$work/program.log" 2>&1 &
  local pid=$!
  started+=("$pid")
  wait_until main_menu_shown || fail "the main menu did not appear"
  xwininfo -id "$(main_menu)" >"$work/geometry"
  kill "$pid"
  wait "$pid" || true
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
echo "PASS: the game's own options answer without a display, unknown ones are named, scales are checked"
