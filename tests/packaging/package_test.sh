#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a temporary
# folder (nothing is installed on the machine), checks what a desktop and
# Debian expect of it, and plays the unpacked program until the menu.
# Usage: package_test.sh SOURCE_FOLDER BUILD_FOLDER
set -euo pipefail

source="$1"
build="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }
source "$source/tests/support/play_script.sh"

deb="$(bash "$source/scripts/package.sh" --from "$build" --out "$tmp" --compression gzip --lint \
       2> "$tmp/package.log" | tail -n 1)" || fail "package.sh failed: $(cat "$tmp/package.log")"
[ -f "$deb" ] || fail "no package was written"
version="$(dpkg-deb -f "$deb" Version)"
case "$(basename "$deb")" in
  "tarvio_${version}_$(dpkg --print-architecture).deb") ;;
  *) fail "the package is named $(basename "$deb")" ;;
esac
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the games section"
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2.0-0' || fail "the dependencies miss SDL2"

root="$tmp/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"
for file in games/tarvio \
            share/games/tarvio/StreamingAssets/startup.png \
            share/applications/tarvio.desktop \
            share/doc/tarvio/copyright share/doc/tarvio/changelog.gz; do
  [ -f "$usr/$file" ] || fail "$file is not in the package"
done
[ ! -e "$usr/bin" ] || fail "programs outside /usr/games"
bundles=$(find "$usr/share/games/tarvio/StreamingAssets" -name '*.up' | wc -l)
[ "$bundles" -eq 5 ] || fail "$bundles bundles packed, not 5"

# Each icon has the size its folder names: width and height are the IHDR's
# first two words.
for size in 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/tarvio.png"
  [ -f "$icon" ] || fail "no ${size} px icon"
  printf -v want '%08x%08x' "$size" "$size"
  [ "$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')" = "$want" ] || fail "the $size px icon is not $size px"
done

desktop-file-validate "$usr/share/applications/tarvio.desktop" || fail "the desktop entry is not valid"
metainfo=("$usr"/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || fail "no metainfo"
appstreamcli validate --no-net "${metainfo[0]}" > "$tmp/appstream.log" 2>&1 ||
  fail "the metainfo is not valid: $(cat "$tmp/appstream.log")"
grep -q "<release version=\"$version\"" "${metainfo[0]}" || fail "the metainfo misses release $version"

# Every program has a manual page, and tarvio's names every option and script
# command its --help names.
for program in "$usr"/games/*; do
  [ -f "$usr/share/man/man6/$(basename "$program").6.gz" ] || fail "$(basename "$program") has no manual page"
done
"$usr/games/tarvio" --help > "$tmp/help.txt"
zcat "$usr/share/man/man6/tarvio.6.gz" | sed 's/\\-/-/g' > "$tmp/man.txt"
while read -r word; do
  grep -qe "$word" "$tmp/man.txt" || fail "the manual page does not name $word"
done < <(sed -n 's/^  \(--[a-z-]*\).*/\1/p' "$tmp/help.txt"
         sed -n '/^Script commands/,/^[^ ]/s/^  \([a-z]\+\) .*/\1/p' "$tmp/help.txt")

[ "$("$usr/games/tarvio" --version)" = "tarvio $version" ] || fail "--version does not say $version"

# The unpacked program finds its data in the games layout beside itself and
# reaches the menu: only the menu has a live MenuPlayButton.
cat > "$tmp/run.script" <<SCRIPT
wait 4
click MenuPlayButton
shot $tmp/menu.png
SCRIPT
play_script unpacked "$usr/games/tarvio" "$tmp/data" "$tmp/run.script" "$tmp"
[ -f "$tmp/menu.png" ] || fail "no screenshot was written"
echo "package test: passed"
