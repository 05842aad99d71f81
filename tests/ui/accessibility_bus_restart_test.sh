#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The accessibility bus ends under the running game and a new one starts, as when a desktop restarts it: the game
# goes on taking keys, and says once, in one line, that a screen reader no longer hears it, instead of one warning
# of Qt's for every key. Qt 6.4 keeps its connection to the bus that went and never joins the new one, so the line
# tells the player to start the game again. Skips (status 77) naming what is missing.
#   accessibility_bus_restart_test.sh PROGRAM
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=at-spi-bus.sh
source "$(dirname "$0")/at-spi-bus.sh"
on_own_bus "$0" "$@"
shift
program=$1

# shellcheck source-path=SCRIPTDIR source=x-display.sh
source "$(dirname "$0")/x-display.sh"

start_display
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
share_display_with_bus

# The accessibility bus as the session bus starts it on the first asking, and the process that owns it there.
bus_address() {
  dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' '
}
bus_launcher() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus | awk '{print $2}'
}
first_bus=$(bus_address) || fail "the session bus did not start the accessibility bus"
launcher=$(bus_launcher)
[ -n "$launcher" ] || fail "no process owns the accessibility bus"

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
started+=("$program_pid")
wait_until window_shown "Hlavní menu" || fail "the main menu did not show"
menu=$(shown_window "Hlavní menu")

# A screen reader's stand-in listens for the focus: with a listener on the bus, Qt's bridge passes every key to the
# bus first. It tells of each focus it hears, which shows that the bridge has taken note of it.
listener='
import sys, pyatspi
def heard(event):
    print("focus", event.source.name, flush=True)
pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused")
pyatspi.Registry.start()
'
"$python" -c "$listener" >"$work/listener.log" 2>&1 &
started+=($!)
xdotool windowfocus --sync "$menu"
listener_hears() {
  xdotool key Tab Tab Tab
  grep -q "^focus" "$work/listener.log"
}
wait_until listener_hears || fail "the listener heard no focus in the main menu: $(cat "$work/listener.log")"

# The launcher and the bus daemon it runs end (both started by this test's own session bus); the next asking starts
# a new bus.
read -r -a bus_processes <<<"$launcher $(cat "/proc/$launcher/task/"*/children)"
kill "${bus_processes[@]}"
bus_gone() { ! kill -0 "${bus_processes[@]}" 2>/dev/null; }
wait_until bus_gone || fail "the accessibility bus did not end"
second_bus=$(bus_address) || fail "the session bus did not start a new accessibility bus"
[ "$second_bus" != "$first_bus" ] || fail "the accessibility bus did not change: $first_bus"
# The new launcher is the session bus's to end, with the session.

# A hundred keys on the main menu, then "Nastavení" to show that they all still reach it: Tab goes round Start,
# Konec, Nastavení, in threes, so the focus stands on Start before them and on Nastavení after 101 more.
xdotool windowfocus --sync "$menu"
for _ in $(seq 100); do
  xdotool key Tab
done
xdotool key Tab Return
wait_until window_shown "Nastavení" || fail "the keys no longer reached the main menu after the accessibility bus restarted"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended when the accessibility bus restarted"

lost_lines=$(grep -c "sběrnicí přístupnosti" "$work/program.log" || true)
flood_lines=$(grep -c "keyEventError" "$work/program.log" || true)
[ "$flood_lines" -eq 0 ] || fail "Qt's warning for each key reached the terminal $flood_lines times"
[ "$lost_lines" -eq 1 ] || fail "the lost accessibility bus was told $lost_lines times, not once"
echo "PASS: after the accessibility bus restarted the keys still acted, and one line said so"
