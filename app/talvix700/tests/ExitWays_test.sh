#!/usr/bin/env bash
# Drives the real program on its own X server with a window manager, as a
# pupil would (logged in from the demo's pupil register), through the four
# ways out: the exercise window's close box (which asks the control panel
# to leave the book, then the library's exit button ends the program),
# the library's exit button, the contents window's back arrow followed by
# the library's exit button, and the control panel: its mixer button twice
# (one start, then the mixer to the front), its next button (the
# caption keeps the book's title) and its quit button, which leaves the book
# for the library, whose exit button ends the program. Each way must end the program by itself with
# status 0, with the exit routine run once and to its end (the book's
# connection, where one was opened, closed after it; the work folder emptied;
# the mixer closed) and no sanitizer report.
# Usage: ExitWays_test.sh <build folder> <source folder>
# Without Xvfb, openbox or xdotool the test is skipped (status 77), except
# under CI, where their absence is a failure.
set -uo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)

source "$src/tests/support/need-tools.sh"
need_tools Xvfb openbox xdotool xprop xwininfo

tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  pkill -f "Homedir=$tmp/" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($way): $*"
  echo "--- program output"; cat "$out" 2>/dev/null | tail -40
  echo "--- log"; tail -40 "$home/.local/state/talvix/logging.log" 2>/dev/null
  echo "--- windows"
  xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null
  if [ -n "${TALVIX_SHOT:-}" ]; then xwd -root -silent >"$TALVIX_SHOT"; fi
  exit 1
}

# waitFor <seconds> <command...>: retries the command until it succeeds.
waitFor() {
  local n=$(($1 * 4))
  shift
  for ((i = 0; i < n; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.25
  done
  return 1
}

# window <name pattern>: the first visible window with that name.
window() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1
}

# clickIn <window> <x> <y> [count]: clicks at a point of the window's client
# area, counting from its top left corner.
# shown <name pattern>: whether such a window shows.
shown() {
  [ -n "$(window "$1")" ]
}

clickIn() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1
  xdotool mousemove --window "$1" "$2" "$3" click --repeat "${4:-1}" --delay 80 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
pids+=($!)
waitFor 30 test -s "$tmp/display" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -1 "$tmp/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
waitFor 30 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
  { echo "openbox did not start"; exit 1; }

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}:abort_on_error=0
# The program ends with exit() from inside its event loop, as it always has:
# the font configuration that the windowing system's fonts hold is the
# system library's and is not ours to free.
echo 'leak:libfontconfig.so' >"$tmp/leaks"
export LSAN_OPTIONS="suppressions=$tmp/leaks:print_suppressions=0"
for way in closebox libraryexit contentsback panel; do
  home="$tmp/$way"
  out="$tmp/$way.out"
  mkdir -m 700 "$tmp/$way.run"
  (
    cd "$src" &&
      XDG_RUNTIME_DIR="$tmp/$way.run" TALVIX_DEMO_HOME="$home" \
        bash scripts/run-demo.sh "$build" DEBUG >"$out" 2>&1
    echo "status=$?" >>"$out"
  ) &
  runner=$!

  # The pupil logs in from the demo register: Anna, who has no code.
  waitFor 90 shown "Students' register" || fail "the pupil register did not show"
  register=$(window "Students' register")
  sleep 1
  xdotool windowactivate --sync "$register" >/dev/null 2>&1
  xdotool key Down Down Right # to her group, opened
  sleep 0.5
  clickIn "$register" 128 72 2
  waitFor 60 shown 'Library with' || fail "the library did not show"
  library=$(window 'Library with')
  sleep 1
  if [ "$way" = libraryexit ]; then
    clickIn "$library" 368 50 # the exit button, after the results and the four portfolio buttons
  else
    clickIn "$library" 73 110 2 # the demo book
    waitFor 60 shown 'List of contents' || fail "the contents did not show"
    contents=$(window 'List of contents')
    sleep 1
    if [ "$way" = contentsback ]; then
      clickIn "$contents" 487 240 # the back arrow
      waitFor 30 shown 'Library with' || fail "back did not reach the library"
      library=$(window 'Library with')
      sleep 1
      clickIn "$library" 368 50
    else
      clickIn "$contents" 166 72 2 # the first exercise
      waitFor 60 shown '^TALVIX' || fail "the exercise did not show"
      exercise=$(window '^TALVIX')
      sleep 2
      # The first exercise keeps the pupil's recordings, so it is a
      # pronunciation test, which a message says first.
      waitFor 10 shown '^Talvix$' || fail "the pronunciation test was not announced"
      xdotool windowactivate --sync "$(window '^Talvix$')" >/dev/null 2>&1
      xdotool key Return
      waitFor 10 sh -c "! xdotool search --onlyvisible --name '^Talvix\$' | grep -q ." ||
        fail "the pronunciation test's message did not close"
      sleep 2 # the start goes on to the exercise's wait
      if [ "$way" = panel ]; then
        # The panel's row at the bottom right of the 1280 x 1005 client
        # area: the first exercise has next, contents, quit, the mixer, ...
        # The mixer button twice: the mixer starts once (one channel in the
        # runtime folder) and comes to the front the second time.
        clickIn "$exercise" 1110 982
        waitFor 30 shown '^Mixer$' || fail "the mixer button did not start the mixer"
        waitFor 10 sh -c "ls '$tmp/$way.run' | grep -q '^talvix-mixer-'" ||
          fail "the mixer does not listen"
        clickIn "$exercise" 1110 982
        waitFor 10 sh -c '[ "$(xdotool getactivewindow getwindowname)" = Mixer ]' ||
          fail "the second press did not bring the mixer to the front"
        [ "$(ls "$tmp/$way.run" | grep -c '^talvix-mixer-')" = 1 ] || fail "more than one mixer"
        clickIn "$exercise" 979 982 # next
        waitFor 60 sh -c "xdotool search --onlyvisible --name 'Fill in the gaps' | grep -q ." ||
          fail "next did not open the second exercise"
        caption=$(xdotool getwindowname "$(window 'Fill in the gaps')")
        [[ "$caption" == "TALVIX    Talvix demo book Greetings Hello and goodbye Fill in the gaps"* ]] ||
          fail "the caption of the second exercise: $caption"
        sleep 2
        # previous, next, contents, quit, ...
        clickIn "$exercise" 1055 982 # quit
        waitFor 30 shown '^Talvix$' || fail "quit did not ask to leave the book"
        clickIn "$(window '^Talvix$')" 127 42 # Yes
        waitFor 30 shown 'Library with' || fail "leaving the book did not reach the library"
        sleep 1
        clickIn "$(window 'Library with')" 368 50
      else
        # The window manager's close box, at the right end of the frame's
        # title bar (the frame's extents are left, right, top, bottom).
        geometry=$(xwininfo -id "$exercise")
        x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")
        y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")
        width=$(sed -n 's/.*Width: *//p' <<<"$geometry")
        IFS=', ' read -r _ right top _ < <(xprop -id "$exercise" _NET_FRAME_EXTENTS | sed 's/.*= *//')
        xdotool mousemove $((x + width + right - 10)) $((y - top / 2)) click 1
        # The window stays: the control panel asks to leave the book.
        waitFor 30 shown '^Talvix$' || fail "the close box did not ask to leave the book"
        clickIn "$(window '^Talvix$')" 127 42 # Yes
        waitFor 30 shown 'Library with' || fail "leaving the book did not reach the library"
        sleep 1
        clickIn "$(window 'Library with')" 368 50
      fi
    fi
  fi

  waitFor 60 grep -q '^status=' "$out" || fail "the program did not end"
  wait "$runner"
  grep -q '^status=0$' "$out" || fail "ended with $(grep '^status=' "$out")"
  if grep -q 'AddressSanitizer\|LeakSanitizer\|runtime error:' "$out"; then
    fail "sanitizer report"
  fi
  log="$home/.local/state/talvix/logging.log"
  [ "$(grep -c '^ExitTalvix$' "$log")" = 1 ] || fail "the exit routine did not run once"
  if [ "$way" != libraryexit ] && ! sed -n '/^ExitTalvix$/,$p' "$log" | grep -q 'connection closed'; then
    fail "the book's connection was not closed on the way out"
  fi
  if [ "$way" = panel ] && ls "$tmp/$way.run" | grep -q '^talvix-mixer-'; then
    fail "the exit left the mixer running"
  fi
  if [ -n "$(find "$home/work" -maxdepth 1 -type f 2>/dev/null)" ]; then
    fail "work files left behind: $(ls "$home/work")"
  fi
  echo "ok: $way"
done
