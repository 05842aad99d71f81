#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built game where there is no display to open: none set, an X display that does not answer, a Wayland socket
# that is not there, an empty or endless window system. Each run ends with status 1 and one plain line of readable
# length naming the display or the window system, never an abort. Then the
# X server goes away under a running game: the program ends with status 1 and says the connection broke. And
# "./build.sh run" without a display says so before it installs or builds anything.
#   display_test.sh PROGRAM BUILD_SCRIPT
set -euo pipefail

program=$1
build_script=$2

# shellcheck source-path=SCRIPTDIR source=x-display.sh
source "$(dirname "$0")/x-display.sh"

# An X display number nothing listens on.
unused_display() {
  local number=90
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
    number=$((number + 1))
  done
  echo ":$number"
}

# expect_plain_failure WHAT WORD [VAR=value…] [-- PROGRAM_OPTION…]: the program, with only the given display
# variables and options, fails with status 1 and one line, of at most 200 bytes, that contains WORD.
expect_plain_failure() {
  local what=$1 word=$2 status=0 variables=()
  shift 2
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    variables+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" DBUS_SESSION_BUS_ADDRESS=disabled: \
    "${variables[@]}" "$program" "$@" >"$work/out" 2>&1 </dev/null || status=$?
  [ "$status" -eq 1 ] || fail "$what: status $status instead of 1; it said: $(cat "$work/out")"
  [ "$(wc -l <"$work/out")" -eq 1 ] || fail "$what: not one line but: $(cat "$work/out")"
  [ "$(wc -c <"$work/out")" -le 200 ] || fail "$what: a line of $(wc -c <"$work/out") bytes: $(cat "$work/out")"
  grep -qF -- "$word" "$work/out" || fail "$what: the line does not name $word: $(cat "$work/out")"
  echo "ok: $what: $(cat "$work/out")"
}

silent=$(unused_display)
expect_plain_failure "no display set" "DISPLAY"
expect_plain_failure "an X display that does not answer" "$silent" DISPLAY="$silent"
expect_plain_failure "a Wayland socket that is not there" "wayland-gone" WAYLAND_DISPLAY=wayland-gone
expect_plain_failure "neither answers" "wayland-gone" DISPLAY="$silent" WAYLAND_DISPLAY=wayland-gone
expect_plain_failure "X chosen by the player, not answering" "$silent" QT_QPA_PLATFORM=xcb:nograb DISPLAY="$silent"
expect_plain_failure "Wayland chosen on the command line, no socket" "wayland-gone" WAYLAND_DISPLAY=wayland-gone \
  -- --platform wayland
expect_plain_failure "two window systems chosen, neither answering" "$silent" QT_QPA_PLATFORM="wayland;xcb" \
  DISPLAY="$silent" WAYLAND_DISPLAY=wayland-gone
expect_plain_failure "an empty -platform beside an X display" '-platform „“' DISPLAY="$silent" -- -platform ""
grep -qF -- "$silent" "$work/out" && fail "an empty -platform blames the X display: $(cat "$work/out")"
expect_plain_failure "a 10 kB DISPLAY" "yyyyyyyyyy…" DISPLAY="$(printf 'y%.0s' $(seq 10000))"
# The longest single argument Linux passes on.
expect_plain_failure "a 128 KiB -platform" "xxxxxxxxxx…" -- -platform "$(head -c 131071 /dev/zero | tr '\0' x)"

status=0
timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$build_script" run >"$work/out" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "build.sh run without a display: status $status; it said: $(cat "$work/out")"
grep -q "No display" "$work/out" || fail "build.sh run without a display does not say so: $(cat "$work/out")"
grep -qiE "apt-get|cmake|Building" "$work/out" && fail "build.sh run went on to set up or build: $(cat "$work/out")"
echo "ok: build.sh run without a display: $(head -n1 "$work/out")"

# The second of two window systems the player chose answers: the game starts there.
start_display
export DBUS_SESSION_BUS_ADDRESS=disabled:
main_menu_shown() { xdotool search --onlyvisible --name '^Hlavní menu$' >/dev/null 2>&1; }
QT_QPA_PLATFORM="wayland;xcb" WAYLAND_DISPLAY=wayland-gone "$program" >"$work/program.log" 2>&1 &
program_pid=$!
started+=("$program_pid")
wait_until main_menu_shown || fail "the game did not start on X, the second window system chosen"
kill "$program_pid"
wait "$program_pid" || true
main_menu_gone() { ! main_menu_shown; }
wait_until main_menu_gone || fail "the main menu stayed after the program ended"
echo "ok: the second of two window systems chosen"

# The X server ends under a running game.
export QT_QPA_PLATFORM=xcb
"$program" >"$work/program.log" 2>&1 &
program_pid=$!
started+=("$program_pid")
wait_until main_menu_shown || fail "the main menu did not appear"
kill "${started[0]}"
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_until program_ended || fail "the program went on without its X server"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 1 ] || fail "losing the X server ended the program with status $status instead of 1"
grep -q "X11 connection broke" "$work/program.log" || fail "no word on the broken connection"
echo "PASS: no display gives one plain line and status 1; a lost X server ends the game with status 1"
