#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the layout a desktop
# expects, moves the installed tree elsewhere and plays a script with the
# installed program until the menu. Usage: install_test.sh BUILD_FOLDER
set -euo pipefail

build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }
source "$(dirname "$0")/../../support/play_script.sh"

cmake --install "$build" --prefix "$tmp/prefix" > "$tmp/install.log" || fail "cmake --install failed"

prefix="$tmp/prefix"
for file in bin/tarvio bin/tarvio-sim \
            share/tarvio/StreamingAssets/startup.png \
            share/applications/tarvio.desktop \
            share/icons/hicolor/256x256/apps/tarvio.png; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/tarvio" ] || fail "bin/tarvio cannot be run"
[ -x "$prefix/bin/tarvio-sim" ] || fail "bin/tarvio-sim cannot be run"
bundles=$(find "$prefix/share/tarvio/StreamingAssets" -name '*.up' | wc -l)
[ "$bundles" -eq 5 ] || fail "$bundles bundles installed, not 5"
[ ! -e "$prefix/share/tarvio/StreamingAssets/packed.stamp" ] || fail "the build's stamp is installed"

desktop-file-validate "$prefix/share/applications/tarvio.desktop" || fail "the desktop entry is not valid"
grep -qx 'Exec=tarvio' "$prefix/share/applications/tarvio.desktop" || fail "the entry does not run tarvio"
grep -qx 'Icon=tarvio' "$prefix/share/applications/tarvio.desktop" || fail "the entry has no icon"

# The icon is a 256x256 PNG: width and height are the IHDR's first two words.
size=$(od -An -tx1 -j16 -N8 "$prefix/share/icons/hicolor/256x256/apps/tarvio.png" | tr -d ' \n')
[ "$size" = "0000010000000100" ] || fail "the icon is not 256x256 ($size)"

# An installed tree works wherever it is moved: the program finds its data
# beside itself, not where it was configured to go.
mv "$prefix" "$tmp/moved"
# Three seconds in, start-up hands over to the menu: only the menu has a live
# MenuPlayButton, so a start that never gets there fails at that line.
cat > "$tmp/run.script" <<SCRIPT
wait 0.5
shot $tmp/picture.png
wait 3.5
click MenuPlayButton
shot $tmp/after.png
SCRIPT
play_script installed "$tmp/moved/bin/tarvio" "$tmp/data" "$tmp/run.script" "$tmp"
[ -f "$tmp/picture.png" ] && [ -f "$tmp/after.png" ] || fail "no screenshot was written"
"$tmp/moved/bin/tarvio-sim" --matches 8 --threads 2 > "$tmp/sim.txt" || fail "the installed tarvio-sim did not run"
[ -f "$tmp/data/prefs.json" ] || fail "the game's data was not saved"
! cmp -s "$tmp/picture.png" "$tmp/after.png" || fail "the start-up picture is still showing after 4 seconds"
echo "install test: passed"
