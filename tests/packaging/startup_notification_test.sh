#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry promises startup notification (a launcher's busy cursor ends when the game is up); started as a
# launcher starts it, with a startup id, the program must announce on the X display that its start-up is complete.
#   startup_notification_test.sh PROGRAM DESKTOP_ENTRY
set -euo pipefail
program=$1
entry=$2

# shellcheck source-path=SCRIPTDIR source=../ui/x-display.sh
source "$(dirname "$0")/../ui/x-display.sh"

grep -qx 'StartupNotify=true' "$entry" || fail "$entry does not promise startup notification"

start_display
export DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb

# Startup messages go to the root window as client messages, which xev sees once it watches the root's properties;
# a property set here shows when it has begun to watch.
xev -root -event property >"$work/root.log" 2>&1 &
started+=($!)
listening() {
  xprop -root -f _KACHLIKOVNA_TEST 8s -set _KACHLIKOVNA_TEST ready
  grep -q _KACHLIKOVNA_TEST "$work/root.log"
}
wait_until listening || fail "xev did not start watching the root window"

DESKTOP_STARTUP_ID=kachlikovna-test_TIME0 "$program" >"$work/program.log" 2>&1 &
started+=($!)
announced() { grep -q '_NET_STARTUP_INFO_BEGIN' "$work/root.log"; }
wait_until announced || fail "the program sent no startup message for its startup id"
echo "PASS: started with a startup id, the program announces that its start-up is complete"
