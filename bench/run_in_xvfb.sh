#!/usr/bin/env bash
# Runs a window benchmark under a virtual X server (1280x720, silent audio).
#   bench/run_in_xvfb.sh path/to/bench [arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
bench="$1"
shift
if [ ! -x "$bench" ]; then
  echo "no benchmark at $bench; build first (cmake --build build)" >&2
  exit 1
fi
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is not installed" >&2
  exit 1
fi
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" "$bench" "$@"
