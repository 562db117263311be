#!/usr/bin/env bash
# Installs what the game needs, builds it (Release) in build/release and
# starts it. Arguments go to tarvio, e.g. bash scripts/play.sh --fullscreen
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build-release.sh
exec build/release/tarvio "$@"
