#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game's .deb the way Debian builds its own: hardened with dpkg-buildflags, and reproducible, so that
# two builds of one commit give the same bytes whatever their build directories.
#   build-deb.sh BUILD_DIR    build the program alone in BUILD_DIR and write the .deb there; prints its path
set -euo pipefail

source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
build=$(cd "$1" && pwd)

# The time every file in the package carries: the last commit's, or outside a git checkout the newest changelog
# entry's.
changelog_time() {
  date -d "$(sed -n 's/^ -- .*  \(.*\)$/\1/p' "$source/packaging/debian/changelog.in" | head -n 1)" +%s
}
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct 2>/dev/null) || SOURCE_DATE_EPOCH=$(changelog_time)
fi
# Qt's resource compiler stamps the pictures and icons it embeds with this time instead of their files' own.
export SOURCE_DATE_EPOCH QT_RCC_SOURCE_DATE_OVERRIDE=$SOURCE_DATE_EPOCH

# Debian's flags with every hardening feature. dpkg-buildflags maps the current directory out of file names in
# the program; the build directory is mapped as well, so that no path of this machine stays in the binary.
cd "$source"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
compile_flags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS) -ffile-prefix-map=$build=."
link_flags=$(dpkg-buildflags --get LDFLAGS)

cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
  -DCMAKE_AUTOMOC_PATH_PREFIX=ON -DCMAKE_CXX_FLAGS="$compile_flags" -DCMAKE_EXE_LINKER_FLAGS="$link_flags" >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build" >/dev/null)
ls "$build"/*.deb
