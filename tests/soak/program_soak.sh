#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the built program on "hard core" under a display of its own, as fast as a player could click, and checks that
# it keeps answering, that its memory levels off, and that "Konec" ends it with status 0.
#   program_soak.sh PROGRAM SOAK_PROBE [--leaks-by-sanitizer]
# The play first goes through all six pictures (each is decoded when first shown, so memory grows until then), then
# goes on for KACHLIKOVNA_PROGRAM_SOAK_SECONDS (10 s unless set), over which resident memory must not grow. Under
# AddressSanitizer freed memory is held back on purpose, so resident memory keeps growing whatever the program does:
# --leaks-by-sanitizer leaves leaks to LeakSanitizer's report at exit, which fails the exit status check instead.
set -euo pipefail

program=$1
probe=$2
judge_memory=$([ "${3:-}" = --leaks-by-sanitizer ] && echo no || echo yes)
judged_seconds=${KACHLIKOVNA_PROGRAM_SOAK_SECONDS:-10}
# Getting through six pictures takes about 5 s, sanitized too; a machine busy with other work slows the clicks down
# far more than the game's timers, and two pictures in 90 s have been seen at a load of 14.
warm_up_limit_seconds=600
# The GUI thread must answer a ping within this, even in a sanitized build on a busy machine.
ping_timeout_ms=3000
# How much resident memory may grow over the judged play: the largest sample of its second half against its first.
allowed_growth_kb=1024

# shellcheck source-path=SCRIPTDIR source=../ui/x-display.sh
source "$(dirname "$0")/../ui/x-display.sh"
read_designed_layout

now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }

no_menu_open() { ! "$probe" menu; }
no_congratulation() { ! "$probe" window kachlikovna >/dev/null; }

# Waits for a shown window with exactly this title and prints its id.
window_named() { wait_until "$probe" window "$1"; }

# The game window's menus, worked with the keyboard once "Soubor" is open: a menu reached by the arrow keys opens
# with its first item chosen, one opened by the mouse with none.
menu_keys() {
  xdotool mousemove --window "$game" 30 10 click 1
  wait_until "$probe" menu || fail "the menu Soubor did not open"
  sleep 0.05 # the menu takes the keyboard just after it appears
  xdotool key "$@"
  wait_until no_menu_open || fail "the menu stayed open after the keys $*"
}
choose_hard_core() { menu_keys Right Right Down Down Down Return; } # Obtížnost → hard core
choose_higher_level() { menu_keys Down Down Return; }               # Soubor → Vyšší level
choose_quit() { menu_keys Down Down Down Return; }                  # Soubor → Konec

start_program() {
  QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  started+=("$program_pid")
  local menu
  menu=$(window_named "Hlavní menu") || fail "the main menu window did not appear"
  xdotool mousemove --window "$menu" "$MAIN_MENU_START_CENTRE_X" "$MAIN_MENU_START_CENTRE_Y" click 1 # "Start"
  game=$(window_named "Kachlíkovna") || fail "the game window did not appear after Start"
  # A fresh board shows 36 numbered tiles: not seeing them means the probe looks where the board is not.
  wait_until "$probe" fresh-board "$game" 2>/dev/null ||
    fail "no board of 36 tiles where ui/BoardGeometry.h places it: the game window lays it out elsewhere"
  choose_hard_core
}

# The congratulation is titled with the program file's name; Enter dismisses it.
dismiss_congratulation() {
  "$probe" window kachlikovna >/dev/null || return 1
  xdotool key Return
  wait_until no_congratulation || fail "the congratulation stayed open after Enter"
}

# Going on to the next level after each uncovered picture keeps the play going through all six pictures, each at
# its level's hard core pace.
go_on_after_uncovered_picture() {
  dismiss_congratulation || return 0
  choose_higher_level
  choose_hard_core
  pictures_uncovered=$((pictures_uncovered + 1))
}

# One move of the player: click the tile the window shows as clickable, or go on past an uncovered picture.
play_once() {
  local tile
  if tile=$("$probe" enabled-tile "$game"); then
    # shellcheck disable=SC2086 # the probe prints "X Y"
    xdotool mousemove --window "$game" $tile mousedown 1 mouseup 1
    clicks=$((clicks + 1))
  else
    go_on_after_uncovered_picture
  fi
}

# Once a second: the program is alive, its window answers a ping, and its resident size goes to the record.
check_on_program() {
  kill -0 "$program_pid" 2>/dev/null || fail "the program died after $clicks clicks"
  local round_trip
  round_trip=$("$probe" ping "$game" "$ping_timeout_ms") || fail "the game window stopped answering after $clicks clicks"
  slowest_ping=$(awk -v a="$slowest_ping" -v b="$round_trip" 'BEGIN { print (b > a ? b : a) }')
  awk '/^VmRSS:/ { print $2 }' "/proc/$program_pid/status" >>"$1"
}

# Plays until the condition holds or the time is up; returns whether the condition came true.
play_until() {
  local condition=$1 deadline=$(($(now_ms) + $2 * 1000)) memory_record=$3 next_check
  next_check=$(now_ms)
  while [ "$(now_ms)" -lt "$deadline" ]; do
    if [ "$(now_ms)" -ge "$next_check" ]; then
      check_on_program "$memory_record"
      next_check=$((next_check + 1000))
    fi
    $condition && return 0
    play_once
  done
  return 1
}

every_picture_shown() { [ "$pictures_uncovered" -ge 5 ]; }
never() { false; }

check_memory_levels_off() {
  awk -v allowed="$allowed_growth_kb" '
    { resident[++n] = $1 }
    END {
      half = int(n / 2)
      for (i = 1; i <= n; i++)
        if (i <= half) { if (resident[i] > first) first = resident[i] }
        else if (resident[i] > second) second = resident[i]
      printf "resident memory over the judged play: up to %d kB in its first half, up to %d kB in its second\n", first, second
      exit (n < 4 || second - first > allowed)
    }' "$work/judged" || fail "resident memory kept growing (kB each second: $(tr '\n' ' ' <"$work/judged"))"
}

quit_and_check_status() {
  sleep 0.3 # the last click may still be uncovering a picture
  dismiss_congratulation || true
  choose_quit
  expect_end "$program_pid" "Soubor → Konec"
}

clicks=0
pictures_uncovered=0
slowest_ping=0
start_display
start_program
play_until every_picture_shown "$warm_up_limit_seconds" "$work/warm-up" ||
  fail "the play did not get through six pictures in $warm_up_limit_seconds s ($pictures_uncovered uncovered)"
echo "warm-up: $clicks clicks, all six pictures shown; resident kB each second: $(tr '\n' ' ' <"$work/warm-up")"
play_until never "$judged_seconds" "$work/judged" || true
echo "played on for $judged_seconds s: $clicks clicks and $pictures_uncovered pictures in all, slowest ping $slowest_ping ms"
if [ "$judge_memory" = yes ]; then
  check_memory_levels_off
else
  echo "resident memory not judged under AddressSanitizer (kB each second: $(tr '\n' ' ' <"$work/judged"))"
fi
quit_and_check_status
echo "PASS"
