#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb twice as packaging/build-deb.sh does, from two copies of the sources at different places, and
# checks what Debian checks: the same bytes both times, a hardened program, its fields and files, and lintian.
#   check-deb.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1 work=$2

# Every tool the package build and its checks need, with the Debian package that brings it.
for tool_package in dpkg-deb:dpkg dpkg-buildflags:dpkg-dev dpkg-shlibdeps:dpkg-dev dpkg-parsechangelog:dpkg-dev \
    file:file lintian:lintian readelf:binutils; do
  tool=${tool_package%%:*}
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is missing; install it with: apt-get install ${tool_package#*:}"
    exit 77
  fi
done

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Both builds take the sources as they are now, so an edit made meanwhile reaches neither; their paths and build
# directories differ, and must leave no trace in the package. Both stamp their files with this one time.
copy_sources() {
  mkdir -p "$1"
  tar -C "$source" --exclude=./.git --exclude='./build*' --exclude='./_build*' -cf - . | tar -C "$1" -xf -
}
SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct 2>/dev/null) || SOURCE_DATE_EPOCH=$(date +%s)
export SOURCE_DATE_EPOCH
rm -rf "$work"
copy_sources "$work/first/source"
mkdir -p "$work/second/nested"
cp -a "$work/first/source" "$work/second/nested/source"
first=$("$work/first/source/packaging/build-deb.sh" "$work/first/build")
second=$("$work/second/nested/source/packaging/build-deb.sh" "$work/second/elsewhere/build")
if ! cmp "$first" "$second"; then
  fail "two builds of the same sources differ; their members:"
  diff <(dpkg-deb --contents "$first") <(dpkg-deb --contents "$second") || true
  diff <(dpkg-deb --ctrl-tarfile "$first" | tar -xO ./md5sums) \
    <(dpkg-deb --ctrl-tarfile "$second" | tar -xO ./md5sums) || true
fi
deb=$first
field() { dpkg-deb --field "$deb" "$1"; }

[ "$(field Section)" = games ] || fail "section is '$(field Section)', not games"
changelog=$work/first/build/packaging/changelog
[ "$(field Version)" = "$(dpkg-parsechangelog --show-field Version --file "$changelog")" ] \
  || fail "package version $(field Version) is not the newest entry of $changelog"
[ "$(field Maintainer)" = "$(dpkg-parsechangelog --show-field Maintainer --file "$changelog")" ] \
  || fail "the Maintainer '$(field Maintainer)' did not write the changelog's newest entry"
# Libraries are computed by dpkg-shlibdeps; the fonts, Qt's Czech texts and its Wayland plugin are named by hand.
for needed in libqt6widgets6 libc6 fonts-liberation; do
  field Depends | grep -qw "$needed" || fail "Depends lacks $needed: $(field Depends)"
done
for recommended in qt6-translations-l10n qt6-wayland; do
  field Recommends | grep -qw "$recommended" || fail "Recommends lacks $recommended: $(field Recommends)"
done

contents=$(dpkg-deb --contents "$deb" | awk '{ print $NF }')
for path in ./usr/games/kachlikovna ./usr/share/doc/kachlikovna/copyright \
    ./usr/share/doc/kachlikovna/changelog.Debian.gz ./usr/share/doc/kachlikovna/CREDITS.md \
    ./usr/share/man/man6/kachlikovna.6.gz; do
  grep -qx "$path" <<<"$contents" || fail "the package lacks $path"
done
for path in ./usr/bin/kachlikovna ./usr/share/doc/kachlikovna/LICENSE; do
  grep -qx "$path" <<<"$contents" && fail "the package should not carry $path"
done

# Hardening, read from the program as packaged: position-independent, relocations read-only after start-up and
# bound at once, the stack protector, and the checked variants of libc's string and print functions.
unpacked=$work/unpacked
dpkg-deb --extract "$deb" "$unpacked"
program=$unpacked/usr/games/kachlikovna
readelf --file-header "$program" | grep -q 'Type:.*DYN' || fail "the program is not position-independent"
readelf --program-headers --wide "$program" | grep -q GNU_RELRO || fail "the program has no RELRO segment"
readelf --dynamic "$program" | grep -Eq 'BIND_NOW|Flags:.* NOW' || fail "the program is not bound at once (BIND_NOW)"
imports=$(readelf --dyn-syms --wide "$program" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')
grep -qx __stack_chk_fail <<<"$imports" || fail "the program has no stack protector"
# Fortified when it calls a checked variant; unknowable, as Debian's own check says, when it calls none of them.
if ! grep -q '^__.*_chk$' <<<"$imports"; then
  unchecked=$(grep -Ex 'mem(cpy|move|set)|st(r|p)n?cpy|strn?cat|v?s?n?printf|v?fprintf|read' <<<"$imports" || true)
  [ -z "$unchecked" ] || fail "the program calls unchecked libc functions without _FORTIFY_SOURCE: ${unchecked//$'\n'/ }"
fi

# Lintian at its most demanding: any tag but the overridden ones is a fault.
lintian --pedantic --info --fail-on error,warning,info,pedantic "$deb" || fail "lintian reports tags"

[ "$failures" -eq 0 ] && echo "$deb passes, built twice to the same bytes"
exit $((failures > 0))
