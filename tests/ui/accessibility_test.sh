#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built game with Qt's accessibility bridge on, on an X display and a session bus of its own, and lets
# an AT-SPI client read it as a screen reader would: the main menu's buttons, then the tiles after "Start", and
# Tab reaching the clickable tile and Space playing it. Skips (status 77) naming what is missing.
#   accessibility_test.sh PROGRAM CLIENT
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=at-spi-bus.sh
source "$(dirname "$0")/at-spi-bus.sh"
on_own_bus "$0" "$@"
shift
program=$1
client=$2

# shellcheck source-path=SCRIPTDIR source=x-display.sh
source "$(dirname "$0")/x-display.sh"

start_display
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
share_display_with_bus

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
started+=("$program_pid")

"$python" "$client" "$program_pid" || fail "the screen reader's view of the game is not as expected"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended during the checks"
! grep -q "Recursive call" "$work/program.log" || fail "a modal window was opened again from within itself"
