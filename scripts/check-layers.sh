#!/usr/bin/env bash
# The line between logic and windows, as the build keeps it: only the
# windows libraries (any windows/ folder), the programs' main() files (app/)
# and the window tests' main include a widget or print-support header, and
# only the display proxy (core/displayproxy/) and the display program
# (display/windows/) include a D-Bus header. Prints each offending include
# and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

qt_include=$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || true)
[ -d "$qt_include" ] || qt_include=/usr/include/x86_64-linux-gnu/qt6
[ -d "$qt_include/QtWidgets" ] || { echo "check-layers: no Qt headers in $qt_include" >&2; exit 1; }

# The header names of a Qt module, as one alternation for grep -E.
module_headers() {
  ls "$qt_include/$1" | grep -v '/' | sed 's/[.]/[.]/g' | paste -sd'|'
}
widgets="$(module_headers QtWidgets)|$(module_headers QtPrintSupport)"
dbus="$(module_headers QtDBus)"

failed=0
check() { # <description> <module prefix> <alternation> <allowed path pattern>
  local what=$1 module=$2 names=$3 allowed=$4
  local hits
  hits=$(git ls-files '*.cpp' '*.h' | grep -Ev "$allowed" |
    xargs grep -EnH "^[[:space:]]*#[[:space:]]*include[[:space:]]*<(($module)/)?($names)>" || true)
  if [ -n "$hits" ]; then
    echo "check-layers: $what outside their libraries:" >&2
    echo "$hits" >&2
    failed=1
  fi
}
check "widget headers" "QtWidgets|QtPrintSupport" "$widgets" \
  '(^|/)windows/|^app/|^tests/support/TestMain[.]cpp$'
check "D-Bus headers" "QtDBus" "$dbus" \
  '^core/displayproxy/|^display/windows/'
exit $failed
