#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives read_tree.py what a desktop session has: a virtual X display, a
# D-Bus session and the accessibility bus.
#   run_with_bus.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")
source "$here/../../scripts/virtual_display.sh"
start_virtual_display
dbus-run-session -- /usr/bin/python3 "$here/read_tree.py" "$1"
