#!/usr/bin/env bash
# A menu frame at 1280x720 in the game's window under a virtual X server: the
# daily panel open with the countdown running, and with the light ray turning.
# The CPU column is the main thread's time per frame.
#   bench/run_menu_xvfb.sh [path/to/menu_bench]
set -euo pipefail
cd "$(dirname "$0")/.."

bench="${1:-build/bench/menu_bench}"
if [ ! -x "$bench" ]; then
  echo "no benchmark at $bench; build first (cmake --build build)" >&2
  exit 1
fi
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is not installed" >&2
  exit 1
fi
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24" "$bench"
