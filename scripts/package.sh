#!/usr/bin/env bash
# Builds the Debian package tarvio_<version>_<arch>.deb.
#
#   bash scripts/package.sh [--from BUILD] [--out DIR] [--lint] [--compression xz|gzip]
#
# Without --from, makes a Release build in build/package first, with Debian's
# build flags (hardened); with it, packages the build already in BUILD (the
# tests package the build they run in). The package lays the install out as Debian puts games: programs in
# /usr/games, their data in /usr/share/games/tarvio, and the desktop entry,
# icons, metainfo and manual pages under /usr/share. Its runtime dependencies
# come from the programs themselves (dpkg-shlibdeps). --lint runs lintian on
# the result and fails on an error. The package goes to DIR (default build/);
# its path is the last line printed. xz packs smallest; gzip is ten times
# quicker, for tests.
#
# TARVIO_MAINTAINER sets the package's maintainer ("Name <address>").
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

from=""
out="$root/build"
lint=0
compression=xz
while [ $# -gt 0 ]; do
  case "$1" in
    --from) from="${2:?--from needs a build folder}"; shift 2 ;;
    --out) out="${2:?--out needs a folder}"; shift 2 ;;
    --lint) lint=1; shift ;;
    --compression) compression="${2:?--compression needs xz or gzip}"; shift 2 ;;
    *) echo "package: unknown argument $1" \
            "(usage: package.sh [--from BUILD] [--out DIR] [--lint] [--compression xz|gzip])" >&2
       exit 2 ;;
  esac
done
maintainer="${TARVIO_MAINTAINER:-The Tarvio developers <tarvio@example.org>}"

if [ -z "$from" ]; then
  bash "$root/scripts/install-deps.sh"
  from="$root/build/package"
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  cmake -S "$root" -B "$from" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DNUX_BUILD_TESTS=OFF -DNUX_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_INSTALL_PREFIX=/usr -DTARVIO_INSTALL_DATA_DIR=/usr/share/games/tarvio > /dev/null
  cmake --build "$from" -j "${NUX_JOBS:-$(nproc)}"
fi
from="$(cd "$from" && pwd)"
[ -f "$from/CMakeCache.txt" ] || { echo "package: $from is not a build folder" >&2; exit 1; }

cached() { sed -n "s/^$1:[A-Z]*=//p" "$from/CMakeCache.txt"; }
version="$(cached CMAKE_PROJECT_VERSION)"
released="$(cached TARVIO_RELEASE_DATE)"
[ -n "$version" ] && [ -n "$released" ] || { echo "package: $from has no version" >&2; exit 1; }
arch="$(dpkg --print-architecture)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
tree="$work/tree"
DESTDIR="$tree" cmake --install "$from" --prefix /usr > "$work/install.log"

# Debian's games layout: every program cmake installed, and the game's data.
mkdir -p "$tree/usr/games" "$tree/usr/share/games"
mv "$tree"/usr/bin/* "$tree/usr/games/"
rmdir "$tree/usr/bin"
mv "$tree/usr/share/tarvio" "$tree/usr/share/games/tarvio"
programs=("$tree"/usr/games/*)

strip --strip-unneeded --remove-section=.comment --remove-section=.note "${programs[@]}"
gzip -9n "$tree"/usr/share/man/man6/*.6
doc="$tree/usr/share/doc/tarvio"
mkdir -p "$doc"
cp "$root/packaging/debian/copyright" "$doc/copyright"
sed -e "s/@VERSION@/$version/g" -e "s/@MAINTAINER@/$maintainer/" \
    -e "s/@DATE@/$(LC_ALL=C date -u -R -d "$released")/" \
    "$root/packaging/debian/changelog.in" | gzip -9n > "$doc/changelog.gz"
find "$tree" -type d -exec chmod 0755 {} +
find "$tree" -type f -exec chmod 0644 {} +
chmod 0755 "${programs[@]}"

# dpkg-shlibdeps reads a debian/control; an empty one is enough for a
# package it does not build itself.
mkdir -p "$work/debian"
: > "$work/debian/control"
depends="$(cd "$work" && dpkg-shlibdeps -O "${programs[@]/#/-e}" 2> "$work/shlibdeps.log" |
           sed -n 's/^shlibs:Depends=//p')" ||
  { cat "$work/shlibdeps.log" >&2; exit 1; }
[ -n "$depends" ] || { echo "package: dpkg-shlibdeps found no dependencies" >&2; exit 1; }

mkdir -p "$tree/DEBIAN"
(cd "$tree" && find usr -type f -print0 | sort -z | xargs -0 md5sum) > "$tree/DEBIAN/md5sums"
size="$(du -sk --apparent-size "$tree/usr" | cut -f1)"
cat > "$tree/DEBIAN/control" <<CONTROL
Package: tarvio
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $size
Depends: $depends
Section: games
Priority: optional
Description: Chinese poker against three robots
 Tarvio is Chinese poker for one player at a table with three robots. Each
 seat splits thirteen cards into a back row of five, a middle row of five
 and a front row of three. Special hands, sweeps and the mis-set penalty
 decide the points; points times the table's stake move chips.
 .
 It plays in a window, or headless by script for tests and screenshots.
CONTROL

mkdir -p "$out"
deb="$(cd "$out" && pwd)/tarvio_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Z"$compression" --build "$tree" "$deb" > /dev/null
if [ "$lint" -eq 1 ]; then
  lintian --fail-on error "$deb"
fi
echo "$deb"
