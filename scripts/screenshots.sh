#!/usr/bin/env bash
# Makes the screenshots under docs/ again: builds the game (Release) and
# plays every docs/*.script headless; each script's shot lines name the PNG
# files it writes (paths from the top of the project).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build-release.sh

data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
for script in docs/*.script; do
  echo "screenshots: $script"
  # A fresh data folder and a fixed seed: the same pictures every time.
  rm -rf "${data:?}"/*
  build/release/tarvio --seed 1 --data-dir "$data" --script "$script"
done
