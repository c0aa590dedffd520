#!/usr/bin/env bash
# Gives read_tree.py what a desktop session has: a virtual X display, a
# D-Bus session and the accessibility bus.
#   run_with_bus.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")
display=:$((200 + RANDOM % 300))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
exec dbus-run-session -- /usr/bin/python3 "$here/read_tree.py" "$1"
