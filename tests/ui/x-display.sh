# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the tests that run the built program under Xvfb or Weston: a work folder, the processes they start
# ended on exit, failing with the program's output, waiting for a condition, and a display of their own.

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

# Waits up to 30 seconds for a condition given as a command: a sanitizer build among parallel tests starts slowly.
wait_until() {
  for _ in $(seq 300); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# start_program [VAR=value…] [-- OPTION…]: the program started in the background with the variables and options
# given, what it says going to $work/program.log; its id is left in program_pid.
start_program() {
  local variables=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    variables+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  # shellcheck disable=SC2154 # program: the built game, named by the test that sources this
  env "${variables[@]}" "$program" "$@" >"$work/program.log" 2>&1 &
  program_pid=$!
  started+=("$program_pid")
}

# shown_window TITLE: the id of a shown window whose title matches ^TITLE$, or nothing. xdotool ends in the middle
# of its search when a window goes while it looks (another client's, or the game's main menu, freed once the window
# manager lets go of it after Start), so a search that found nothing is made again.
shown_window() {
  local id
  for _ in 1 2 3; do
    id=$(xdotool search --limit 1 --onlyvisible --name "^$1\$" 2>/dev/null) && break
  done
  echo "$id"
}
window_shown() { [ -n "$(shown_window "$1")" ]; }
window_gone() { [ -z "$(shown_window "$1")" ]; }

# The X window of that id no longer exists.
window_freed() { ! xwininfo -id "$1" >/dev/null 2>&1; }

# expect_end PID WHAT: the program PID ends by itself within the wait, with status 0; WHAT is what should end it.
expect_end() {
  local pid=$1 status=0
  has_ended() { ! kill -0 "$pid" 2>/dev/null; }
  wait_until has_ended || fail "$2 did not end the program"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status after $2"
}

# Starts Xvfb on a display number it picks itself and tells on descriptor 3, and points DISPLAY and a private
# XDG_RUNTIME_DIR at it for what runs next.
start_display() {
  Xvfb -displayfd 3 -noreset -screen 0 "${SCREEN:-1280x1024x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  started+=($!)
  wait_until test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  DISPLAY=":$(head -n1 "$work/display")"
  use_own_runtime_dir
  export DISPLAY
}

use_own_runtime_dir() {
  XDG_RUNTIME_DIR="$work/runtime"
  export XDG_RUNTIME_DIR
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# Starts Weston, Wayland's reference compositor, on no real screen, with XWayland beside it, and points
# WAYLAND_DISPLAY and DISPLAY at them, as a Wayland desktop session does. Options for Weston may follow, such as
# --scale=2 for its output.
start_compositor() {
  use_own_runtime_dir
  weston --backend=headless-backend.so --xwayland --idle-time=0 --width=1280 --height=1024 "$@" \
    --socket=wayland-test >"$work/weston.log" 2>&1 &
  started+=($!)
  compositor_ready() { [ -S "$XDG_RUNTIME_DIR/wayland-test" ] && grep -q "xserver listening" "$work/weston.log"; }
  wait_until compositor_ready || fail "Weston did not start: $(cat "$work/weston.log")"
  WAYLAND_DISPLAY=wayland-test
  DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n1)
  export WAYLAND_DISPLAY DISPLAY
}

# The windows' designed places and sizes, as the NAME=number lines that the build writes from the layout headers
# into the file DESIGNED_LAYOUT names: a test finds the controls by them instead of copying them.
read_designed_layout() {
  [ -r "${DESIGNED_LAYOUT:-}" ] ||
    fail "DESIGNED_LAYOUT must name the designed layout file that the build writes (designed_layout.sh), not \"${DESIGNED_LAYOUT:-}\""
  # shellcheck source=/dev/null
  source "$DESIGNED_LAYOUT"
}
