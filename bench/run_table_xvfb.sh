#!/usr/bin/env bash
# The table scene's frame in a real 1280x720 window under a virtual X server:
# the arrangement panel open and a card being dragged. Prints the main-thread
# CPU per frame (main_cpu_ms), the headless frame and the longest frame of
# whole matches.
#   bench/run_table_xvfb.sh [path/to/table_bench]
set -euo pipefail
cd "$(dirname "$0")/.."
bench="${1:-build/bench/table_bench}"
if [ ! -x "$bench" ]; then
  echo "no benchmark at $bench; build first (cmake --build build)" >&2
  exit 1
fi
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is not installed" >&2
  exit 1
fi
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24" "$bench"
