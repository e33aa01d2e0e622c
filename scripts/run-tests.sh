#!/usr/bin/env bash
# Runs every test of a test build inside a private D-Bus session bus, with
# windows drawn offscreen. Fails when any test fails.
set -euo pipefail
build=${1:-build-test}
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cmd=(ctest --test-dir "$build" --output-on-failure -j "$(nproc)")
if command -v dbus-run-session >/dev/null 2>&1; then
  exec dbus-run-session -- "${cmd[@]}"
fi
exec "${cmd[@]}"
