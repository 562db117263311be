#!/usr/bin/env bash
# Installs what the game needs and builds it (Release) in build/release:
# what play.sh and screenshots.sh start from.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DNUX_BUILD_TESTS=OFF -DNUX_BUILD_BENCH=OFF > /dev/null
cmake --build build/release --target tarvio -j "$(nproc)"
