#!/usr/bin/env bash
# clang-tidy (the checks of .clang-tidy) over the sources a build compiles.
#   scripts/tidy.sh [BUILD_DIR]            the files changed since main
#   scripts/tidy.sh BUILD_DIR --all        every source of the game, engine and tools
# BUILD_DIR (default build) is a configured build: its compile_commands.json
# says how each file compiles. NUX_JOBS caps the parallel runs.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build}"
jobs="${NUX_JOBS:-4}"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: $build/compile_commands.json is missing: configure that build first" >&2
  exit 1
fi

if [ "${2:-}" = "--all" ]; then
  # The shipped code; the tests and benchmarks are checked as they change.
  pattern="^$PWD/(base|core|engine|game|tools)/.*[.]cpp$"
else
  # A changed header checks the source of the same name beside it.
  changed="$( (git diff --name-only main...HEAD; git diff --name-only HEAD) |
    sed -E 's/\.h$/.cpp/' | grep -E '\.cpp$' | sort -u || true)"
  if [ -z "$changed" ]; then
    echo "tidy: no changed sources"
    exit 0
  fi
  pattern="^$PWD/($(echo "$changed" | sed 's/[.]/[.]/g' | paste -sd'|'))$"
fi
run-clang-tidy-14 -p "$build" -j "$jobs" -quiet "$pattern" > "$build/tidy.log" 2>&1 || {
  grep -E '(error|warning):' "$build/tidy.log" | sort -u >&2
  echo "tidy: the findings above (full output in $build/tidy.log)" >&2
  exit 1
}
echo "tidy: no findings"
