#!/usr/bin/env bash
# Installs the build under a fresh prefix and checks the tree: the game in games/, its audio
# module in lib/games/uta-garuta/, the skeleton exactly as built, the menu entry starting the
# installed game, the metainfo, an icon of each size, the manual page and the copyright file,
# and nothing else; and that the README, the metainfo and the manual page name the game's
# one version.
# Usage: install_tree_test.sh <build folder> <application id> "<icon sizes>" <version>
#        <source folder>
set -euo pipefail
build=$1 id=$2 sizes=${3//;/ } version=$4 source=$5  # sizes: a CMake list or a spaced list
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=$(mktemp)
trap 'rm -rf "$prefix" "$expected"' EXIT
{
  echo games/uta-garuta
  echo share/man/man6/uta-garuta.6.gz
  echo share/doc/uta-garuta/copyright
  echo lib/games/uta-garuta/uta-garuta-audio.so
  echo share/uta-garuta/skeleton.manifest
  echo "share/applications/$id.desktop"
  echo "share/metainfo/$id.metainfo.xml"
  for s in $sizes; do echo "share/icons/hicolor/${s}x${s}/apps/$id.png"; done
  (cd "$build/skeleton" && find . -type f | sed 's|^\./|share/uta-garuta/skeleton/|')
} | LC_ALL=C sort >"$expected"
if ! diff -u "$expected" <(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); then
  echo "FAIL: the installed files differ from the expected list (- expected, + installed)"
  exit 1
fi

fail() { echo "FAIL: $*"; exit 1; }
[ -x "$prefix/games/uta-garuta" ] || fail "games/uta-garuta is not executable"

# The menu entry starts the game where it was installed, and stays valid.
entry="$prefix/share/applications/$id.desktop"
exec_line=$(grep '^Exec=' "$entry")
[ "$exec_line" = "Exec=$prefix/games/uta-garuta" ] || fail "the menu entry says $exec_line"
out=$(desktop-file-validate "$entry" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"

# The manual page renders without a warning and tells the options, the play folder, the
# files and the keys.
page="$prefix/share/man/man6/uta-garuta.6.gz"
[ "$(gzip -dc "$page" | head -c 3)" = "'\\\"" ] || fail "the manual page does not ask for tbl"
render() { LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page"; }
warnings=$(render 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"
text=$(render 2>/dev/null)
for wanted in '--help' '--version' '--stats' '--readings' '--poems' 'PLAY FOLDER' '.local/share/uta-garuta/play' 'FILES' \
    'KEYS' 'Player A' 'Player B' 'Ctrl+Q' "uta-garuta $version"; do
  grep -qF -- "$wanted" <<<"$text" || fail "the manual page does not say '$wanted'"
done

# The copyright file is in the machine-readable format and gives the licence's text.
copyright="$prefix/share/doc/uta-garuta/copyright"
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable"
grep -qx 'License: MIT' "$copyright" && grep -q '^ Permission is hereby granted' "$copyright" ||
  fail "the copyright file does not give the MIT licence"

# One version: the metainfo's release and the README say the version the program answers.
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo's release is not $version"
grep -qF "Version $version." "$source/README.md" || fail "the README does not say 'Version $version'"

# The metainfo: a developer, a release with notes for each entry of the changelog, newest
# first, and the screenshots of dist/screenshots at their sizes.
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
grep -q '<developer_name>[^<]' "$metainfo" || fail "the metainfo names no developer"
diff -u <(sed -n 's/^uta-garuta (\([^)]*\)-[^-)]*).*/\1/p' "$source/dist/changelog.Debian") \
        <(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo") ||
  fail "the metainfo's releases are not the changelog's (- changelog, + metainfo)"
[ "$(grep -c '<release ' "$metainfo")" -eq "$(grep -c '^      <description>' "$metainfo")" ] ||
  fail "a release of the metainfo has no notes"
shots=$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/\([^/]*\.png\)</image>|\3 \1 \2|p' "$metainfo")
[ "$(wc -l <<<"$shots")" -ge 3 ] || fail "the metainfo has fewer than three screenshots"
while read -r png width height; do
  header=$(od -An -tx1 -N24 "$source/dist/screenshots/$png" | tr -d ' \n') ||
    fail "the screenshot $png is not in dist/screenshots"
  [ "$((16#${header:32:8}))x$((16#${header:40:8}))" = "${width}x$height" ] ||
    fail "dist/screenshots/$png is not ${width}x$height"
done <<<"$shots"

diff -r "$build/skeleton" "$prefix/share/uta-garuta/skeleton" ||
  fail "the installed skeleton differs from the built one"
# The manifest gives this version's checksum of every file of the skeleton.
manifest="$prefix/share/uta-garuta/skeleton.manifest"
grep -qx "version	$version" "$manifest" || fail "the manifest does not name version $version"
diff -u <(cd "$build/skeleton" && find . -type f | sed 's|^\./||' | LC_ALL=C sort |
            while IFS= read -r f; do printf '%s\t%s\t%s\n' "$version" "$(sha256sum <"$f" | cut -d' ' -f1)" "$f"; done) \
        <(grep "^$version	" "$manifest" | LC_ALL=C sort -t "	" -k3) ||
  fail "the manifest's checksums of version $version are not those of the skeleton (- skeleton, + manifest)"

# The sound libraries come with the module, which the package's dependencies are found
# from; the game itself links none of them.
module="$prefix/lib/games/uta-garuta/uta-garuta-audio.so"
for lib in libSDL2-2 libSDL2_mixer libfluidsynth; do
  objdump -p "$module" | grep "NEEDED *$lib" >/dev/null || fail "the audio module does not link $lib"
done
if objdump -p "$prefix/games/uta-garuta" | grep -E "NEEDED *(libSDL|libfluidsynth)"; then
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
