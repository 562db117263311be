#!/usr/bin/env bash
# Installs what the build needs, builds, and runs every test: once in a normal
# build with warnings as errors, once under AddressSanitizer + UBSan, and once
# built by Clang under both sanitizers, which also runs the libFuzzer targets
# of the parsers over a fixed number of inputs each, and whose sources then
# pass clang-tidy (scripts/tidy.sh). Each suite also runs
# whole in a random order (its ".shuffled" ctest entry). First, the rules
# every file keeps: clang-format's layout, includes that go down the layers,
# and build options that configure in every combination.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/check-format.sh
bash scripts/check-layers.sh
bash scripts/check-options.sh

# NUX_JOBS caps the parallel jobs where several builds share a machine.
jobs="${NUX_JOBS:-$(nproc)}"

run_suite() {
  local dir="$1"; shift
  cmake -S . -B "$dir" -G Ninja -DNUX_WERROR=ON "$@"
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 300)
}

run_suite build/ci -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build/ci-sanitize -DCMAKE_BUILD_TYPE=Debug -DNUX_SANITIZE=ON -DNUX_BUILD_BENCH=OFF
# Debug keeps the third build short; the other compiler, the sanitizers and
# the fuzz runs are what it is for.
CC=clang-14 CXX=clang++-14 \
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build/ci-clang -DCMAKE_BUILD_TYPE=Debug -DNUX_SANITIZE=ON -DNUX_BUILD_BENCH=OFF \
  -DNUX_FUZZ=ON
# clang-tidy's checks (.clang-tidy) over every source of the game, the engine
# and the tools, as that build compiles them.
NUX_JOBS="$jobs" bash scripts/tidy.sh build/ci-clang --all
