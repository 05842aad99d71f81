#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine for the game, builds it, and starts it or runs every test.
#   ./build.sh run    install what is missing, build, start the game
#   ./build.sh test   install what is missing, build, run every test headless, then again under
#                     AddressSanitizer and UndefinedBehaviorSanitizer in a build tree of their own
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build="$here/build"
sanitized="$here/build-sanitize"
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# The sanitized tests also check every index into a standard container where it is taken.
checked_indexing="-D_GLIBCXX_ASSERTIONS"
jobs=$(nproc)

# Debian packages the build and the game need.
game_packages=(
  cmake g++ make
  qt6-base-dev qt6-wayland qt6-translations-l10n libwayland-dev libxcb1-dev pkg-config
  fonts-liberation fonts-dejavu-core
)
# And what the tests need besides: the X server and clicker, the desktops' window managers, compositors and
# settings daemon, validators, lintian, and the screen reader with its bus and speech server.
test_packages=(
  libgtest-dev
  xvfb xauth xdotool x11-utils x11-xserver-utils openbox weston xwayland mutter xsettingsd libglib2.0-bin
  kwin-wayland kwin-style-breeze
  desktop-file-utils appstream lintian dpkg-dev file
  python3-pyatspi python3-pil at-spi2-core dbus
  orca speech-dispatcher-espeak-ng dconf-gsettings-backend dconf-service
)

# shellcheck source-path=SCRIPTDIR source=packaging/install-missing.sh
source "$here/packaging/install-missing.sh"

# configure_and_build ON|OFF: the program, and with ON its tests too.
configure_and_build() {
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING="$1" >/dev/null
  cmake --build "$build" -j "$jobs"
}

configure_and_build_sanitized() {
  cmake -S "$here" -B "$sanitized" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$sanitizers $checked_indexing" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
  cmake --build "$sanitized" -j "$jobs"
}

run_tests() {
  ctest --test-dir "$1" --output-on-failure -j "$jobs" "${@:2}"
}

case "${1:-}" in
  run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      echo "No display to start the game on: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
      echo "Run this from a desktop session, or use './build.sh test' to build and test without one." >&2
      exit 1
    fi
    install_missing "${game_packages[@]}"
    configure_and_build OFF
    exec "$build/ui/kachlikovna"
    ;;
  test)
    install_missing "${game_packages[@]}" "${test_packages[@]}"
    configure_and_build ON
    export QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled:
    run_tests "$build"
    configure_and_build_sanitized
    # Any sanitizer report ends its test with a failure, and with status 23, which the game never ends with: a
    # report cannot pass for the status 1 of a test that expects the game to fail (a lost X server).
    # LeakSanitizer is kept from guessing the size of the TLS blocks of libraries loaded at run time: whenever a
    # block starts 16 bytes into a page it reads AddressSanitizer's chunk header as that size, and its tracer then
    # crashes on the bogus range. Those blocks stay in the leak check: the dynamic linker allocates them, and
    # LeakSanitizer scans whatever the linker allocates.
    # Mesa's GL driver, which Qt's Wayland client loads for its window frames, is kept loaded to the end (see
    # tests/leakcheck/KeepGlDrivers.cpp); preloaded before the sanitizer's own library, which is allowed for it.
    LD_PRELOAD="$sanitized/tests/leakcheck/libkeep_gl_drivers.so" \
      ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:exitcode=23:intercept_tls_get_addr=0:verify_asan_link_order=0 \
      UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=23 \
      LSAN_OPTIONS="suppressions=$here/tests/lsan-suppressions.txt:print_suppressions=0" \
      run_tests "$sanitized" --label-exclude no-sanitizer
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
