#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt Test program with its test functions in reverse order, so that a
# function leaning on what an earlier one left behind fails.
# Usage: run_reversed.sh PROGRAM [ARGS]
set -euf
[ $# -ge 1 ] || { echo "usage: $0 PROGRAM [ARGS]" >&2; exit 2; }

# Only "name()" lines: the program may print other things as it starts.
listed=$("$@" -functions) ||
  { echo "$0: $1 -functions failed" >&2; exit 1; }
reversed=
for line in $listed; do
  case $line in
    *"()") reversed="${line%"()"} $reversed" ;;
  esac
done
[ -n "$reversed" ] || { echo "$0: $1 lists no test functions" >&2; exit 1; }
echo "functions in reverse order: $reversed"
# shellcheck disable=SC2086 # one word per function name
exec "$@" $reversed
