#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind player's level, end to end: the built game under the Orca screen reader, on an X display, a session bus
# and a home of its own, played from Orca's spoken output (its debug log) pressing only Space; any other Orca of the
# user goes on untouched. Skips (status 77) naming what is missing.
#   orca_test.sh PROGRAM PLAYER [PLAYER OPTION…]
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=at-spi-bus.sh
source "$(dirname "$0")/at-spi-bus.sh"
command -v orca >/dev/null || skip "Orca is missing; install it with: apt-get install orca"
command -v gsettings >/dev/null || skip "gsettings is missing; install it with: apt-get install libglib2.0-bin"
# Orca ends every other process named orca of the same user when it starts with --replace, and will not start beside
# one without it: the test's Orca runs in a PID namespace of its own, where it sees only itself and the speech server
# it starts, so the player's own screen reader, or another run of this test, is left alone. The namespace ends, its
# speech server with it, when the test stops Orca.
own_pids=(unshare --pid --mount-proc --kill-child)
[ "$(id -u)" -eq 0 ] || own_pids+=(--map-current-user)
why=$("${own_pids[@]}" true 2>&1) ||
  skip "Orca cannot be given processes of its own here, so it would end the user's own Orca ($why)"
on_own_bus "$0" "$@"
shift
program=$1
player=$2

# shellcheck source-path=SCRIPTDIR source=x-display.sh
source "$(dirname "$0")/x-display.sh"

start_display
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

# A process named orca of the same user, as the player's own screen reader would be, outside Orca's namespace.
mkdir "$work/users"
cp /bin/sleep "$work/users/orca"
"$work/users/orca" infinity &
users_orca=$!
started+=("$users_orca")

log=$work/orca.log
"${own_pids[@]}" orca -u "$work/orca" --debug-file="$log" >"$work/orca.out" 2>&1 &
started+=($!)
wait_until grep -qs "SPEECH OUTPUT" "$log" || fail "Orca did not speak: $(tail -n 20 "$work/orca.out")"

export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1
"$program" >"$work/program.log" 2>&1 &
started+=($!)

# What Orca last heard of the game and did, keys and focus and speech, for a failure.
orca_last_steps() {
  grep -aE "Queueing|SPEECH OUTPUT|event_string=|locusOfFocus" "$log" | tail -n 60 | cut -c1-200
}
"$python" "$player" "$log" "${@:3}" ||
  fail "a listening player did not win from Orca's speech; Orca's last steps were:"$'\n'"$(orca_last_steps)"
kill -0 "$users_orca" 2>/dev/null || fail "the test's Orca ended another process named orca of the same user"
