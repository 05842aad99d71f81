#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built game with Qt's accessibility bridge on, on an X display and a session bus of its own, and lets
# an AT-SPI client read it as a screen reader would: the main menu's buttons, then the tiles after "Start", and
# the focus moving from tile to tile as Space plays them. Skips (status 77) naming what is missing.
#   accessibility_test.sh PROGRAM CLIENT
set -euo pipefail

skip() {
  echo "skipped: $1"
  exit 77
}

# Debian's AT-SPI bindings live in the system's Python, whatever python3 comes first on the PATH.
python=/usr/bin/python3

# The rest runs on a session bus of its own; it and the AT-SPI bus it activates end with this script.
if [ "${1:-}" != --on-own-bus ]; then
  command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing; install it with: apt-get install dbus"
  [ -x /usr/libexec/at-spi-bus-launcher ] ||
    skip "the AT-SPI bus is missing; install it with: apt-get install at-spi2-core"
  "$python" -c 'import pyatspi' 2>/dev/null ||
    skip "pyatspi is missing; install it with: apt-get install python3-pyatspi"
  command -v Xvfb >/dev/null || skip "Xvfb is missing; install it with: apt-get install xvfb"
  command -v xdotool >/dev/null || skip "xdotool is missing; install it with: apt-get install xdotool"
  exec dbus-run-session -- "$0" --on-own-bus "$@"
fi
shift
program=$1
client=$2

work=$(mktemp -d)
started=()
finish() {
  local pid
  for pid in "${started[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${started[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/program.log" ]; then
    echo "--- program output" >&2
    cat "$work/program.log" >&2
  fi
  exit 1
}

# A display of our own: Xvfb picks a free number and tells it on descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
started+=($!)
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The AT-SPI bus is started by the session bus: it too should find the display and keep its socket here.
dbus-update-activation-environment XDG_RUNTIME_DIR

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
started+=("$program_pid")

"$python" "$client" "$program_pid" || fail "the screen reader's view of the game is not as expected"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended during the checks"
