#!/usr/bin/env bash
# Start-up timing of the game: launch to first frame and the five bundles,
# median of 10 runs, headless and then in its real window under a virtual X
# server.
#   bench/run_startup_xvfb.sh [path/to/startup_bench] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."

bench="${1:-build/bench/startup_bench}"
runs="${2:-10}"
if [ ! -x "$bench" ]; then
  echo "no benchmark at $bench; build first (cmake --build build)" >&2
  exit 1
fi
"$bench" --runs "$runs"
bash bench/run_in_xvfb.sh "$bench" --runs "$runs" --window
