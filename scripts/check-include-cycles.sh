#!/usr/bin/env bash
# The includes between the files of one folder, and whether they go round.
# A class's header and source (X.h, X.cpp) count as one unit X; an edge
# X -> Y means that X.h or X.cpp includes the folder's own Y.h. Prints each
# unit with the units it includes (-v) and every cycle found; fails when
# there is one. The subfolders that group a library's files by concern
# (exercise/run/, exercise/page/, ...) are part of it; windows/ and tests/
# are folders of their own.
#
#   bash scripts/check-include-cycles.sh [-v] [folder ...]   (default: the layered folders)
set -euo pipefail
cd "$(dirname "$0")/.."
verbose=0
if [ "${1:-}" = "-v" ]; then
  verbose=1
  shift
fi
[ $# -gt 0 ] || set -- core core/windows books registertree exercise words pupils pupils/windows exercisewindow

failed=0
for folder in "$@"; do
  folder=${folder%/}
  # Lines "unit included-unit" for the folder's own headers.
  # A subfolder with a build file of its own is a library of its own.
  own=$(for d in "$folder"/*/; do if [ -e "$d/CMakeLists.txt" ]; then echo "-not -path ${d}*"; fi; done)
  # shellcheck disable=SC2086
  files=$(find "$folder" -maxdepth 2 \( -name '*.cpp' -o -name '*.h' \) \
    -not -path "$folder/windows/*" -not -path "$folder/tests/*" $own | sort)
  edges=$(for f in $files; do
    unit=$(basename "${f%.*}")
    (grep -oE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$folder/([^/\"]+/)?[^/\"]+\.h\"" "$f" || true) |
      { grep -vE "\"$folder/(windows|tests)/" || true; } |
      sed -E "s|.*\"$folder/([^/\"]+/)?([^/\"]+)\.h\"|\2|" |
      while read -r to; do
        [ "$to" = "$unit" ] || echo "$unit $to"
      done
  done | sort -u)
  if [ $verbose = 1 ]; then
    echo "== $folder/"
    for f in $files; do
      basename "${f%.*}"
    done | sort -u | while read -r unit; do
      echo "  $unit -> $(echo "$edges" | awk -v u="$unit" '$1 == u { printf "%s ", $2 }')"
    done
  fi
  # Depth-first search for a path that comes back to where it began.
  cycles=$(echo "$edges" | awk '
    NF == 2 { out[$1] = out[$1] " " $2; nodes[$1]; nodes[$2] }
    function visit(n, path,   parts, k, i, m) {
      state[n] = 1
      m = split(out[n], parts, " ")
      for (i = 1; i <= m; i++) {
        k = parts[i]
        if (state[k] == 1) print path " -> " k
        else if (state[k] == 0) visit(k, path " -> " k)
      }
      state[n] = 2
    }
    END { for (n in nodes) if (state[n] == 0) visit(n, n) }')
  if [ -n "$cycles" ]; then
    echo "check-include-cycles: $folder/ has include cycles:" >&2
    echo "$cycles" >&2
    failed=1
  else
    echo "check-include-cycles: $folder/: no cycle"
  fi
done
exit $failed
