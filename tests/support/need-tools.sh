# Sourced by the test scripts. need_tools <tool...>: a test that needs a
# tool this machine lacks is skipped (status 77), except under CI, where
# the absence is a failure.
need_tools() {
  local missing=() tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "not on this machine: ${missing[*]}"
    [ -n "${CI:-}" ] && exit 1
    exit 77
  fi
}
