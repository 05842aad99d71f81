#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmark in a tree of its own and prints its figures: start-up, memory and idle CPU of the game under
# Xvfb beside a bare Qt window and a game-shaped one (medians of KACHLIKOVNA_BENCH_RUNS runs, 7 unless set), the
# start-up again with a session bus; the time from a click to the next clickable tile drawn on "hard core" beside 36
# bare push buttons (KACHLIKOVNA_BENCH_CLICKS clicks of each, 300 unless set); then the rules' cost per click,
# growth tick and activation over a million of each.
#   bench/run.sh
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-bench"
runs=${KACHLIKOVNA_BENCH_RUNS:-7}
clicks=${KACHLIKOVNA_BENCH_CLICKS:-300}
# Beyond what ./build.sh installs for the game: the X server, the benchmark's libraries, and the session and
# accessibility buses of a desktop.
packages=(xvfb libbenchmark-dev libxcb1-dev libxcb-xtest0-dev libxcb-damage0-dev dbus at-spi2-core)

# shellcheck source-path=SCRIPTDIR/.. source=packaging/install-missing.sh
source "$here/packaging/install-missing.sh"

build_benchmark() {
  [ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKACHLIKOVNA_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target kachlikovna bare_window game_shaped_window button_grid_window \
    startup_bench latency_bench rules_bench >/dev/null
}

work=$(mktemp -d)
display_pid=
stop_display() {
  [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null && wait "$display_pid" 2>/dev/null
  rm -rf "$work"
}
trap stop_display EXIT

start_display() {
  # Wide enough for the latency run's floor to stand beside the game's windows.
  Xvfb -displayfd 3 -noreset -screen 0 1600x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  display_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
}

machine() {
  echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1)"
}

load() { cut -d' ' -f1-3 /proc/loadavg; }

# Runs the start-up benchmark in a session bus of its own, as every desktop has, with the accessibility bus running
# and no screen reader; the benchmark starts each program with D-Bus switched off and, given the bus, with it. The
# buses' daemons, run as root, complain that they may not raise their file limit; that is no news here.
startup_with_and_without_bus() {
  # shellcheck disable=SC2016  # expanded by the inner shell, inside the bus
  dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    for _ in $(seq 100); do
      dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
      sleep 0.1
    done
    status=0
    "$@" "$DBUS_SESSION_BUS_ADDRESS" || status=$?
    kill "$launcher" && wait "$launcher"
    exit "$status"' bash "$@" 2>&1 | grep -v "Failed to set fd limit"
}

install_missing "${packages[@]}"
build_benchmark
start_display
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR=$work

echo "Machine: $(machine)"
echo "Load average (1, 5, 15 min) before: $(load)"
echo
startup_with_and_without_bus "$build/bench/startup_bench" "$runs" "$build/ui/kachlikovna" "$build/bench/bare_window" \
  "$build/bench/game_shaped_window"
echo
echo "A click on the clickable tile to the next clickable tile drawn, on hard core with both timers running," \
  "$clicks clicks in turns:"
"$build/bench/latency_bench" "$clicks" "$build/ui/kachlikovna" "$build/bench/button_grid_window"
echo
echo "The rules on a fake board, as a fast player plays hard core (medians of $runs repetitions of a million events):"
"$build/bench/rules_bench" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true 2>&1 |
  grep -E '^(Benchmark|-+$|timeEach)' | grep -Ev '_(mean|stddev) '
echo
echo "Load average (1, 5, 15 min) after: $(load)"
