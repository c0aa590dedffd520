#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives COMMAND a Wayland session of its own: a headless Weston on its own
# runtime folder and socket, started with the debug extension that its
# screenshooter needs and logging the Wayland protocol to weston.log. COMMAND
# runs on Qt's wayland platform in ARTEFACT_FOLDER, which is emptied first
# and kept afterwards for a person to look at.
#   run_on_weston.sh ARTEFACT_FOLDER COMMAND...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
artefacts=$1
shift
if ! command -v weston >/dev/null; then
  echo "weston is not installed (scripts/test installs it)" >&2
  exit 1
fi
rm -rf "$artefacts"
mkdir -p "$artefacts"

runtime=$(mktemp -d)
socket=wayland-test
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman \
  --width=1024 --height=768 --socket="$socket" --config="$here/weston.ini" --debug \
  --log="$artefacts/weston.log" --logger-scopes=log,proto >"$artefacts/weston-output.txt" 2>&1 &
weston=$!
stop_weston() {
  kill "$weston" 2>/dev/null || true
  wait "$weston" 2>/dev/null || true
  rm -rf "$runtime"
}
trap stop_weston EXIT

for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
  echo "Weston did not start; see $artefacts/weston-output.txt and weston.log" >&2
  exit 1
fi

cd "$artefacts"
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@"
