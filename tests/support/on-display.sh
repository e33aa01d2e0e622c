#!/usr/bin/env bash
# Runs a test program on an X server of its own with a window manager
# (Xvfb and openbox), where windows are stacked, exposed and focused as on a
# school's computer; offscreen hides faults of that kind.
# Usage: on-display.sh <program> [arguments...]
# Without Xvfb or openbox the test is skipped (status 77), except under CI,
# where their absence is a failure.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/need-tools.sh"
need_tools Xvfb openbox
tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
pids+=($!)
for ((i = 0; i < 120; i++)); do
  [ -s "$tmp/display" ] && break
  sleep 0.25
done
[ -s "$tmp/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -1 "$tmp/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1
"$@"
