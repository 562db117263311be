#!/usr/bin/env bash
# Installs what the build needs, builds, and runs every test: once in a normal
# build with warnings as errors, then again built by Clang under
# AddressSanitizer + UBSan, which also runs the libFuzzer targets of the
# parsers over a fixed number of inputs each, and whose sources then pass
# clang-tidy (scripts/tidy.sh). The first build runs each case alone and each
# suite whole in a random order (its ".shuffled" ctest entry); the sanitized
# build runs the suites whole. First, the rules every file keeps:
# clang-format's layout, includes that go down the layers, and build options
# that configure in every combination.
#
# The whole command stays within CI's budget on two cores: one sanitized
# build (GCC's own sanitizers are left to a build by hand: cmake
# -DCMAKE_BUILD_TYPE=Debug -DNUX_SANITIZE=ON), and both builds, compiled
# afresh each time, keep line tables only (-g1, enough for the sanitizers'
# stack traces) and compile each test binary in batches.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/check-format.sh
bash scripts/check-layers.sh
bash scripts/check-options.sh

# NUX_JOBS caps the parallel jobs where several builds share a machine.
jobs="${NUX_JOBS:-$(nproc)}"

# run_suite DIR CTEST_SELECTION CMAKE_ARGS...
run_suite() {
  local dir="$1" selection="$2"; shift 2
  cmake -S . -B "$dir" -G Ninja -DNUX_WERROR=ON -DNUX_UNITY_TESTS=ON "$@"
  cmake --build "$dir" -j "$jobs"
  # shellcheck disable=SC2086 # the selection is zero or more ctest options
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 300 $selection)
}

run_suite build/ci "" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
# Debug keeps the sanitized build short; the other compiler, the sanitizers
# and the fuzz runs are what it is for.
CC=clang-14 CXX=clang++-14 \
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build/ci-clang "-LE case" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DNUX_SANITIZE=ON -DNUX_BUILD_BENCH=OFF -DNUX_FUZZ=ON
# clang-tidy's checks (.clang-tidy) over every source of the game, the engine
# and the tools, as that build compiles them.
NUX_JOBS="$jobs" bash scripts/tidy.sh build/ci-clang --all
