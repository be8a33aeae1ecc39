#!/usr/bin/env bash
# Installs the build under a fresh prefix and checks the tree: the game in bin/, its audio
# module in lib/uta-garuta/, the skeleton exactly as built, the menu entry, the metainfo, an icon of each size, and
# nothing else.
# Usage: install_tree_test.sh <build folder> <application id> "<icon sizes>"
set -euo pipefail
build=$1 id=$2 sizes=${3//;/ }  # a CMake list or a spaced list
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=$(mktemp)
trap 'rm -rf "$prefix" "$expected"' EXIT
{
  echo bin/uta-garuta
  echo lib/uta-garuta/uta-garuta-audio.so
  echo "share/applications/$id.desktop"
  echo "share/metainfo/$id.metainfo.xml"
  for s in $sizes; do echo "share/icons/hicolor/${s}x${s}/apps/$id.png"; done
  (cd "$build/skeleton" && find . -type f | sed 's|^\./|share/uta-garuta/skeleton/|')
} | LC_ALL=C sort >"$expected"
if ! diff -u "$expected" <(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); then
  echo "FAIL: the installed files differ from the expected list (- expected, + installed)"
  exit 1
fi

[ -x "$prefix/bin/uta-garuta" ] || { echo "FAIL: bin/uta-garuta is not executable"; exit 1; }
diff -r "$build/skeleton" "$prefix/share/uta-garuta/skeleton" ||
  { echo "FAIL: the installed skeleton differs from the built one"; exit 1; }
# The sound libraries come with the module, which the package's dependencies are found
# from; the game itself links none of them.
module="$prefix/lib/uta-garuta/uta-garuta-audio.so"
for lib in libSDL2-2 libSDL2_mixer libfluidsynth; do
  objdump -p "$module" | grep -q "NEEDED *$lib" || { echo "FAIL: the audio module does not link $lib"; exit 1; }
done
if objdump -p "$prefix/bin/uta-garuta" | grep -E "NEEDED *(libSDL|libfluidsynth)"; then
  echo "FAIL: the game links a sound library itself"
  exit 1
fi
# Empty folders of the skeleton (Data/ holds only what the game writes) are installed too.
(cd "$build/skeleton" && find . -type d) | while IFS= read -r d; do
  [ -d "$prefix/share/uta-garuta/skeleton/$d" ] || { echo "FAIL: folder $d not installed"; exit 1; }
done

# Each icon is a PNG picture of the size its folder names (width and height from IHDR).
for s in $sizes; do
  icon="$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png"
  header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
  [ "${header:0:16}" = 89504e470d0a1a0a ] || { echo "FAIL: $icon is not a PNG"; exit 1; }
  width=$((16#${header:32:8})) height=$((16#${header:40:8}))
  [ "$width" -eq "$s" ] && [ "$height" -eq "$s" ] ||
    { echo "FAIL: $icon is ${width}x${height}, not ${s}x${s}"; exit 1; }
done
echo "installed tree as expected"
