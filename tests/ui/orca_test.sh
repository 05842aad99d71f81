#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind player's level, end to end: the built game under the Orca screen reader, on an X display, a session bus
# and a home of its own, played from Orca's spoken output (its debug log) pressing only Space. Skips (status 77)
# naming what is missing.
#   orca_test.sh PROGRAM PLAYER [SECONDS]
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=at-spi-bus.sh
source "$(dirname "$0")/at-spi-bus.sh"
command -v orca >/dev/null || skip "Orca is missing; install it with: apt-get install orca"
command -v gsettings >/dev/null || skip "gsettings is missing; install it with: apt-get install libglib2.0-bin"
on_own_bus "$0" "$@"
shift
program=$1
player=$2
seconds=${3:-300}

# shellcheck source-path=SCRIPTDIR source=x-display.sh
source "$(dirname "$0")/x-display.sh"

start_display
# Orca starts the speech server itself, which would stay a few seconds after the test and its folder are gone.
stop_speech_server() {
  local pid
  pid=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null) && kill "$pid" 2>/dev/null
  finish
}
trap stop_speech_server EXIT
# Orca, speech-dispatcher and the settings store keep their files in this home, and start from nothing there.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
  XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$work/orca"
# Speech goes to ALSA's null device: with no sound card Orca would otherwise wait on its first sentence.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
# Orca writes its log through a buffer; the player reads each line as it is spoken.
cat >"$work/orca/orca-customizations.py" <<'PY'
import orca.debug
orca.debug.debugFile.reconfigure(line_buffering=True)
PY
share_display_with_bus
dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
started+=($!)
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true
gsettings set org.gnome.desktop.interface toolkit-accessibility true

log=$work/orca.log
orca --replace -u "$work/orca" --debug-file="$log" >"$work/orca.out" 2>&1 &
started+=($!)
wait_until grep -qs "SPEECH OUTPUT" "$log" || fail "Orca did not speak: $(tail -n 20 "$work/orca.out")"

export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1
"$program" >"$work/program.log" 2>&1 &
started+=($!)

"$python" "$player" "$log" "$seconds" "${@:4}" || fail "the level was not won from Orca's speech"
