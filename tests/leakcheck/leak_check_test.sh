#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sanitized test run's leak check, under the sanitizer options the run gives every test: blocks kept only in a
# loaded library's thread-local variables, on the main thread and on a thread still running at exit, are neither
# reported nor crash the checker; a block the program loses is reported, and ends it with a status of its own,
# never the 0 or 1 the game ends with.
#   leak_check_test.sh PROBE KEEPER_LIBRARY
set -euo pipefail

probe=$1
keeper=$2

if [ -z "${ASAN_OPTIONS:-}" ]; then
  echo "SKIP: no sanitizer options to test; the sanitized run of ./build.sh test sets them"
  exit 77
fi

out=$(mktemp)
trap 'rm -f "$out"' EXIT

status=0
"$probe" "$keeper" >"$out" 2>&1 || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: kept blocks ended the probe with status $status:"; cat "$out"; exit 1; }
[ ! -s "$out" ] || { echo "FAIL: kept blocks drew a report:"; cat "$out"; exit 1; }
echo "ok: blocks kept in thread-local variables of a loaded library"

status=0
"$probe" "$keeper" lose >"$out" 2>&1 || status=$?
if [ "$status" -eq 0 ] || [ "$status" -eq 1 ]; then
  echo "FAIL: a lost block ended the probe with status $status, as the game itself ends:"
  cat "$out"
  exit 1
fi
grep -q "SUMMARY: AddressSanitizer: 48 byte(s) leaked in 1 allocation(s)" "$out" ||
  { echo "FAIL: the lost block alone is not reported:"; cat "$out"; exit 1; }
echo "PASS: kept blocks pass, the lost block is reported with status $status"
