#!/usr/bin/env bash
# Starts talvix700 in a demo folder of its own (made on first run, in the
# build folder), so a try-out never touches the user's profile: the home
# folder, the work folder, the component registry, the log, the desktop
# entry, the MIME files and the display program's D-Bus service file all stay
# in it (the XDG folders are pointed there). The demo book is written into
# it on the first run (talvix-demobook: its register, its folders and the
# folder keys of its section, which name the demo folder), with the demo
# pupil register. The program
# registers its components from this build (regsvr), so it asks no
# questions about them.
# Without a display it draws offscreen; without a session bus it gets a
# private one (the message display program is reached over it).
# Arguments after the build folder go to the program (its switches and
# options, as `make run ARGS="TEACHER"` passes them).
set -euo pipefail
build=${1:-build}
shift || true
demo=${TALVIX_DEMO_HOME:-$build/demo}
mkdir -p "$demo"
demo=$(cd "$demo" && pwd)
for f in data/demo/*; do
  [ -e "$demo/$(basename "$f")" ] || cp -r "$f" "$demo/"
done
if [ ! -e "$demo/demobook/cont/X0.Tvx" ] || [ ! -e "$demo/travelbook/cont/X0.Tvx" ] ||
  [ ! -e "$demo/demobook/ex/10101/background.tvx" ] || [ ! -e "$demo/pupils/X0.elv" ] ||
  [ ! -e "$demo/travelbook/ex/10102/data.tqx" ] || [ ! -e "$demo/demobook/ex/20103/data.tqx" ] ||
  [ ! -e "$demo/demobook/ex/20202/data.tqx" ] || [ ! -e "$demo/demobook/res/words.txt" ] ||
  [ ! -e "$demo/travelbook/ex/20101/browser.tvx" ]; then
  "$build/bin/talvix-demobook" "$demo"
fi
export XDG_CONFIG_HOME="$demo/.config" XDG_DATA_HOME="$demo/.local/share"
export XDG_STATE_HOME="$demo/.local/state" XDG_CACHE_HOME="$demo/.cache"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
fi
cmd=("$build/bin/talvix700" "Homedir=$demo" "Workdir=$demo/work" "regsvr" "$@")
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null 2>&1; then
  exec dbus-run-session -- "${cmd[@]}"
fi
exec "${cmd[@]}"
