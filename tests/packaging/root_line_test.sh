#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A user who is not root, on a machine without sudo, runs the set-up scripts with a package missing: each must
# name the package, print a line for root that installs exactly it, and install nothing itself.
#   root_line_test.sh SOURCE_DIR
set -euo pipefail
source=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Stand-ins on the PATH: dpkg-query finds every package installed but the one named missing here, and apt-get
# and sudo only record that they were called.
missing=cmake
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<EOF
#!/bin/sh
for package; do :; done
[ "\$package" = $missing ] && exit 1
printf 'install ok installed'
EOF
for tool in apt-get sudo; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$work" >"$work/bin/$tool"
done
chmod 755 "$work/bin"/*
touch "$work/calls"
chmod 666 "$work/calls"

# The scripts run as this user when the test runs as one; run by root, as the unprivileged user nobody.
as_user() {
  if [ "$(id -u)" -ne 0 ]; then
    "$@"
  else
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
  fi
}

# Each case: a script and its arguments.
cases=(
  "build.sh test"
  "packaging/make-deb.sh"
)
for case in "${cases[@]}"; do
  read -r script arguments <<<"$case"
  status=0
  # shellcheck disable=SC2086 # the arguments are words
  as_user env PATH="$work/bin:$PATH" HOME="$work" "$source/$script" $arguments >"$work/out" 2>&1 || status=$?
  [ "$status" -ne 0 ] || fail "$case ended with status 0 though $missing is missing"
  grep -qw "$missing" "$work/out" || fail "$case does not name the missing $missing: $(cat "$work/out")"
  [ -s "$work/calls" ] && fail "$case ran as a user itself: $(cat "$work/calls")"

  # The su line, run as root would run it, installs the missing package and nothing else.
  line=$(sed -n "s/^ *su -c '\(.*\)'$/\1/p" "$work/out")
  if [ -z "$line" ]; then
    fail "$case prints no line for su: $(cat "$work/out")"
  else
    PATH="$work/bin:$PATH" sh -c "$line"
    grep -qx "apt-get install -y $missing" "$work/calls" \
      || fail "$case's line for root does not install $missing alone: $line"
  fi
  : >"$work/calls"
done

[ "$failures" -eq 0 ] && echo "PASS: both scripts name $missing and print a line for root that installs it"
exit $((failures > 0))
