#!/usr/bin/env bash
# Configures every combination of the build options the test command's own
# builds leave out. Every link names a target (CMAKE_LINK_LIBRARIES_ONLY_TARGETS),
# so a target that needs one an option turned off fails here, in seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
for tests in ON OFF; do
  for bench in ON OFF; do
    for fuzz in ON OFF; do
      if ! CC=clang-14 CXX=clang++-14 cmake -S . -B "$dir/$tests-$bench-$fuzz" -G Ninja \
        -DNUX_BUILD_TESTS=$tests -DNUX_BUILD_BENCH=$bench -DNUX_FUZZ=$fuzz \
        > "$dir/log" 2>&1; then
        cat "$dir/log" >&2
        echo "check-options: tests $tests, benchmarks $bench, fuzz $fuzz does not configure" >&2
        exit 1
      fi
    done
  done
done
echo "check-options: every combination of the build options configures"
