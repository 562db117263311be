#!/usr/bin/env bash
# The table scene in a real 1280x720 window under a virtual X server, the
# arrangement panel open: a card being dragged (one drawn frame) and nobody
# touching it (the game's own loop). Prints the whole process's CPU, every
# thread (cpu_pct_all, ms_frame_all), beside the main thread's (cpu_pct_main,
# ms_frame_main), the frames run and presented a second, the headless frame
# and the longest frame of whole matches.
#   bench/run_table_xvfb.sh [path/to/table_bench]
exec bash "$(dirname "$0")/run_in_xvfb.sh" "${1:-build/bench/table_bench}"
