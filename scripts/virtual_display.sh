# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts that need an X display where there is none: starts Xvfb
# on a free display, exports DISPLAY, and stops it, waiting for it to go,
# when the script exits.
stop_virtual_display() {
  [ -n "${VIRTUAL_RUNTIME_DIR:-}" ] && rm -rf "$VIRTUAL_RUNTIME_DIR"
  kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || return 0
  wait "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
}

start_virtual_display() {
  local ready
  ready=$(mktemp -u)
  mkfifo "$ready"
  # -noreset: by default the server resets whenever its last client leaves,
  # and refuses the next one while it does.
  Xvfb -displayfd 3 -noreset -screen 0 2560x1600x24 -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
  VIRTUAL_DISPLAY_PID=$!
  trap stop_virtual_display EXIT
  local number=""
  read -r -t 60 number <"$ready" || true
  rm -f "$ready"
  if [ -z "$number" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$number"
  # Qt wants a runtime folder of the user's own; a bare session has none.
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    VIRTUAL_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR=$VIRTUAL_RUNTIME_DIR
  fi
}
