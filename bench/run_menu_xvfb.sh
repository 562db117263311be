#!/usr/bin/env bash
# The menu at 1280x720 in the game's window under a virtual X server, the
# daily panel open with the countdown running or the light ray turning: one
# drawn frame (BM_MenuFrame) and the game's own loop left alone (BM_MenuIdle).
# Prints the whole process's CPU, every thread (cpu_pct_all, ms_frame_all),
# beside the main thread's (cpu_pct_main, ms_frame_main), and the frames run
# and presented a second.
#   bench/run_menu_xvfb.sh [path/to/menu_bench]
exec bash "$(dirname "$0")/run_in_xvfb.sh" "${1:-build/bench/menu_bench}"
