#!/usr/bin/env bash
# A menu frame at 1280x720 in the game's window under a virtual X server: the
# daily panel open with the countdown running, and with the light ray turning.
# The CPU column is the main thread's time per frame.
#   bench/run_menu_xvfb.sh [path/to/menu_bench]
exec bash "$(dirname "$0")/run_in_xvfb.sh" "${1:-build/bench/menu_bench}"
