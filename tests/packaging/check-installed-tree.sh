#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a plain install: exactly the expected files, entries that point at each other, the version everywhere,
# and a program that starts from its installed place.
#   check-installed-tree.sh PREFIX VERSION APP_ID BINDIR DATADIR MANDIR DOCDIR "ICON_SIZE…"
set -euo pipefail
prefix=$1 version=$2 app_id=$3 bindir=$4 datadir=$5 mandir=$6 docdir=$7 icon_sizes=${8//;/ }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The program, the menu entry, the icon at every size a desktop asks for and as SVG, AppStream data, the manual
# page, the licence and the credits; nothing else, and none of the Debian package's own files.
icons=$(for size in $icon_sizes; do echo "$datadir/icons/hicolor/${size}x$size/apps/$app_id.png"; done)
expected=$(sort <<EOF_LIST
$bindir/kachlikovna
$datadir/applications/$app_id.desktop
$icons
$datadir/icons/hicolor/scalable/apps/$app_id.svg
$datadir/metainfo/$app_id.metainfo.xml
$mandir/man6/kachlikovna.6.gz
$docdir/CREDITS.md
$docdir/LICENSE
EOF_LIST
)
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [ "$installed" != "$expected" ]; then
  fail "installed files differ from the expected ones (< expected, > installed):"
  diff <(echo "$expected") <(echo "$installed") || true
fi

program=$prefix/$bindir/kachlikovna
[ -x "$program" ] || fail "$program is not executable"

desktop=$prefix/$datadir/applications/$app_id.desktop
metainfo=$prefix/$datadir/metainfo/$app_id.metainfo.xml
desktop_key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(desktop_key Exec)" = kachlikovna ] || fail "the menu entry starts '$(desktop_key Exec)', not the installed program"
[ "$(desktop_key Icon)" = "$app_id" ] || fail "the menu entry's icon '$(desktop_key Icon)' is not the installed $app_id"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ "$launchable" = "$app_id.desktop" ] || fail "AppStream launches '$launchable', not $app_id.desktop"
component_id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")
[ "$component_id" = "$app_id" ] || fail "AppStream id '$component_id' is not $app_id"

newest_release=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
[ "$newest_release" = "$version" ] || fail "AppStream's newest release is $newest_release, the build is $version"
manual=$prefix/$mandir/man6/kachlikovna.6.gz
if gzip -t "$manual"; then
  gzip -dc "$manual" | grep -q "^\.TH KACHLIKOVNA 6 .*\"Kachlíkovna $version\"" \
    || fail "the manual page's title line does not name version $version"
else
  fail "$manual is not a sound gzip file"
fi

# Started from the prefix, the program must come up and keep running until stopped.
if [ -x "$program" ]; then
  status=0
  QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled: timeout 3 "$program" || status=$?
  [ "$status" -eq 124 ] || fail "the installed program ended by itself within 3 s with status $status"
fi

[ "$failures" -eq 0 ] && echo "install tree under $prefix is complete"
exit $((failures > 0))
