#!/usr/bin/env bash
# Starts talvix700 in a demo home folder of its own (made on first run), so a
# try-out never touches the user's real settings.
set -euo pipefail
build=${1:-build}
demo=${TALVIX_DEMO_HOME:-$HOME/.local/share/talvix-demo}
mkdir -p "$demo"
if [ ! -f "$demo/talvix.ini" ] && [ -f data/demo/talvix.ini ]; then
  cp -r data/demo/. "$demo/"
fi
exec "$build/bin/talvix700" "Homedir=$demo"
