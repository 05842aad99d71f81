#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from the build tree with CPack and checks what Debian checks: its fields, its files, and lintian.
#   check-deb.sh CPACK BUILD_DIR WORK_DIR CHANGELOG
set -euo pipefail
cpack=$1 build=$2 work=$3 changelog=$4

# Every tool the package build and its checks need, with the Debian package that brings it.
for tool_package in dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev dpkg-parsechangelog:dpkg-dev file:file lintian:lintian; do
  tool=${tool_package%%:*}
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is missing; install it with: apt-get install ${tool_package#*:}"
    exit 77
  fi
done

rm -rf "$work"
mkdir -p "$work"
(cd "$work" && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work")
debs=("$work"/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one .deb, found: ${debs[*]}"; exit 1; }
deb=${debs[0]}

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
field() { dpkg-deb --field "$deb" "$1"; }

[ "$(field Section)" = games ] || fail "section is '$(field Section)', not games"
[ "$(field Version)" = "$(dpkg-parsechangelog --show-field Version --file "$changelog")" ] \
  || fail "package version $(field Version) is not the newest entry of $changelog"
# Libraries are computed by dpkg-shlibdeps; the fonts and Qt's Czech texts are named by hand.
for needed in libqt6widgets6 libc6 fonts-liberation; do
  field Depends | grep -qw "$needed" || fail "Depends lacks $needed: $(field Depends)"
done
field Recommends | grep -qw qt6-translations-l10n || fail "Recommends lacks qt6-translations-l10n"

contents=$(dpkg-deb --contents "$deb" | awk '{ print $NF }')
for path in ./usr/games/kachlikovna ./usr/share/doc/kachlikovna/copyright \
    ./usr/share/doc/kachlikovna/changelog.Debian.gz ./usr/share/doc/kachlikovna/CREDITS.md \
    ./usr/share/man/man6/kachlikovna.6.gz; do
  grep -qx "$path" <<<"$contents" || fail "the package lacks $path"
done
for path in ./usr/bin/kachlikovna ./usr/share/doc/kachlikovna/LICENSE; do
  grep -qx "$path" <<<"$contents" && fail "the package should not carry $path"
done

# Lintian's informational tags are allowed; an error or a warning is a fault.
lintian --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"

[ "$failures" -eq 0 ] && echo "$deb passes"
exit $((failures > 0))
