#!/usr/bin/env bash
# The table scene's frame in a real 1280x720 window under a virtual X server:
# the arrangement panel open and a card being dragged. Prints the main-thread
# CPU per frame (main_cpu_ms), the headless frame and the longest frame of
# whole matches.
#   bench/run_table_xvfb.sh [path/to/table_bench]
exec bash "$(dirname "$0")/run_in_xvfb.sh" "${1:-build/bench/table_bench}"
