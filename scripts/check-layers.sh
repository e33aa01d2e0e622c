#!/usr/bin/env bash
# The line between logic and windows, as the build keeps it: only the
# windows libraries (any windows/ folder), the programs' main() files (app/)
# and the window tests' main include a widget or print-support header, and
# only the display proxy (core/displayproxy/) and the display program
# (display/windows/) include a D-Bus header. And the order of the folders:
# a folder includes only the headers of the folders below it (see the table
# below). Prints each offending include and fails when there is one.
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

# The order of the folders, lowest first: each folder with the folders just
# below it. A folder may include the headers of those and of everything they
# may include in turn, and always its own (its subfolders are part of it:
# core/windows/ and core/displayproxy/ are core, books/windows/ is books).
# Project headers are included from the root ("core/Globals.h"); an include
# without a folder is one of the file's own folder. Tests in a folder's
# tests/ (or windows/tests/) may include what their folder may, and
# tests/support/; bench/ may include anything. A folder that is not built
# yet is listed where it will go.
#
# texts, display, transfer, standins and sound stand side by side on core:
# none of them includes or links another, so none may include another.
# mixer/ is a program of its own on core; only app/ (its main()) is above it.
# tests/support/ builds on core; its header-only doubles of what the
# exercise model needs (NeedsDoubles.h) include the exercise's interfaces.
layers=(
  "platform:"
  "core:platform"
  "texts:core"
  "display:core"
  "transfer:core"
  "standins:core"
  "sound:core"
  "registertree:texts display transfer standins sound"
  "books:registertree"
  "exercise:books"
  "words:exercise"
  "results:words"
  "pupils:results"
  "exercisewindow:pupils"
  "intonation:exercisewindow"
  "mixer:core"
  "app:intonation mixer"
  "tests/support:exercise"
  "bench:*"
)
declare -A may=()
table=""
for row in "${layers[@]}"; do
  folder=${row%%:*}
  read -ra below <<<"${row#*:}"
  all=()
  for b in "${below[@]}"; do
    [ "$b" = "*" ] || [ -n "${may[$b]+set}" ] ||
      { echo "check-layers: $folder/ stands on $b/, which is not listed below it" >&2; exit 1; }
    read -ra more <<<"${may[$b]:-}"
    all+=("$b" "${more[@]}")
  done
  may[$folder]=$(printf '%s\n' "${all[@]}" | sort -u | paste -sd' ')
  table+="$folder=${may[$folder]};"
done

# One grep for every include of a header in a folder; awk checks each
# against the table.
hits=$(git ls-files '*.cpp' '*.h' |
  xargs grep -EnH '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/[^"]*"' |
  awk -v table="$table" '
    function folder_of(path, parts) { # tests/support is a folder of its own
      split(path, parts, "/")
      return parts[1] == "tests" ? parts[1] "/" parts[2] : parts[1]
    }
    BEGIN {
      n = split(table, rows, ";")
      for (i = 1; i <= n; i++) {
        if (rows[i] == "") continue
        split(rows[i], kv, "=")
        known[kv[1]] = 1
        m = split(kv[2], below, " ")
        for (j = 1; j <= m; j++) allowed[kv[1], below[j]] = 1
      }
    }
    {
      file = $0; sub(/:.*/, "", file)
      header = $0; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
      to = folder_of(header)
      if (!(to in known)) next # not one of ours
      from = folder_of(file)
      if (!(from in known)) { print $0 "   [" from "/ is not in the table]"; next }
      if (allowed[from, "*"]) next
      test = file ~ /(^|\/)tests\//
      if (header ~ /(^|\/)tests\// && !test) {
        print $0 "   [only tests include test headers]"; next
      }
      if (to == from || allowed[from, to] || (to == "tests/support" && test)) next
      print $0 "   [" from "/ may not include " to "/]"
    }' || true)
if [ -n "$hits" ]; then
  echo "check-layers: includes against the order of the folders:" >&2
  echo "$hits" >&2
  failed=1
fi
exit $failed
