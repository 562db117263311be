#!/usr/bin/env bash
# Makes the table screenshots again: builds the screenshot tool, writes every
# picture of the table scene (the deal, the panel, a drag, each showdown
# step, sweeps, the mis-set prompt and a mis-set, the settlement) to
# build/shots/table/, and copies the five that README.md shows into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target table_shots
build/tools/shots/table_shots build/shots/table
for shot in table-deal table-panel table-misset-prompt table-sweep table-settlement; do
  cp "build/shots/table/$shot.png" "docs/$shot.png"
done
