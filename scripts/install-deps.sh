#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the game need.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git clang-format
  clang-14 clang-tidy-14 libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libx11-dev
  # the window probe of the benchmarks
  libxdamage-dev
  libcurl4-openssl-dev libssl-dev nlohmann-json3-dev zlib1g-dev
  libcairo2-dev libfontconfig-dev fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth python3 desktop-file-utils
  # the Debian package: its dependencies, checks and the tools that build it
  dpkg-dev appstream lintian
  # what the game runs to open a store or social page, and to show a reminder
  xdg-utils libnotify-bin
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
