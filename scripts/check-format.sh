#!/usr/bin/env bash
# Fails when a C++ file is not formatted as .clang-format says (tables that
# are laid out by hand are fenced with "clang-format off/on").
# `make format` formats every file.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
