#!/usr/bin/env bash
# Starts talvix700 in a demo home folder of its own (made on first run), so a
# try-out never touches the user's real settings. The program registers its
# components from this build (regsvr), so it asks no questions about them.
# Without a display it draws offscreen; without a session bus it gets a
# private one (the message display program is reached over it).
set -euo pipefail
build=${1:-build}
demo=${TALVIX_DEMO_HOME:-$HOME/.local/share/talvix-demo}
mkdir -p "$demo"
for f in data/demo/*; do
  [ -e "$demo/$(basename "$f")" ] || cp -r "$f" "$demo/"
done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
fi
cmd=("$build/bin/talvix700" "Homedir=$demo" "regsvr")
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null 2>&1; then
  exec dbus-run-session -- "${cmd[@]}"
fi
exec "${cmd[@]}"
