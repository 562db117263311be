#!/usr/bin/env bash
# Whole-process timing of the window renderer: runs the media demo with a
# 200-sprite / 50-text scene under a virtual X server and prints the mean CPU
# per frame. Under Xvfb the "hardware" renderer is OpenGL on Mesa's software
# rasteriser, whose threads count in the process CPU; the main-thread figure
# and the small-window run (same draw calls, almost no pixels) show what the
# frame costs apart from filling pixels.
#   bench/run_media_xvfb.sh [path/to/media_demo] [frames]
set -euo pipefail
cd "$(dirname "$0")/.."

demo="${1:-build/engine/media/media_demo}"
frames="${2:-600}"
run() {
  local label="$1"; shift
  echo "== $label"
  bash bench/run_in_xvfb.sh "$demo" --frames "$frames" --sprites 200 --texts 50 "$@"
}

run "1280x720 window"
run "160x90 window (draw calls without fill)" --size 160x90
