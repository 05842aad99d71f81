#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a checker, or skips the test (status 77) naming the Debian package that brings the missing checker.
#   run-with-tool.sh PACKAGE COMMAND [ARGUMENT...]
package=$1
shift
if ! command -v "$1" >/dev/null 2>&1; then
  echo "skipped: $1 is missing; install it with: apt-get install $package"
  exit 77
fi
exec "$@"
