#!/usr/bin/env bash
# An upgrade as a player meets it: one version installed and played, a later version with a
# changed picture installed (a second prefix, its manifest made as the build makes one, the
# first version's lines as its history), and the game started again. The picture the player
# left as it was is the new one; the picture the player changed and what the game wrote are
# kept; going back to the first version takes nothing of the later one away.
# Usage: upgrade_test.sh <build folder> <source folder> <version>
set -euo pipefail
build=$1 source=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export XDG_DATA_HOME="$work/data" HOME="$work/home"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
play="$XDG_DATA_HOME/uta-garuta/play"
mkdir -p "$HOME"

# Starts the game of a prefix, waits until it runs in the play folder with its window up
# for two seconds, and stops it.
run() {  # prefix
  # In English, the words the check below looks for.
  (cd "$work" && LANGUAGE= LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8 exec "$1/games/uta-garuta") >"$work/out" 2>&1 &
  local pid=$! cwd=""
  for _ in $(seq 100); do
    sleep 0.1
    kill -0 "$pid" 2>/dev/null || break
    cwd=$(readlink "/proc/$pid/cwd" || true)
    [ "$cwd" = "$play" ] && break
  done
  [ "$cwd" = "$play" ] && sleep 2
  kill -0 "$pid" 2>/dev/null || { cat "$work/out"; fail "the game of $1 ended by itself"; }
  kill "$pid"; wait "$pid" || true
  [ "$cwd" = "$play" ] || fail "the game of $1 runs in '$cwd', not in $play"
  ! grep -q "not refreshed" "$work/out" || { cat "$work/out"; fail "the game of $1 could not read its manifest"; }
}
same() { cmp -s "$1" "$2"; }

old="$work/old" new="$work/new"
cmake --install "$build" --prefix "$old" >/dev/null
run "$old"
same "$old/share/uta-garuta/skeleton/Bmp2/Back.bmp" "$play/Bmp2/Back.bmp" || fail "the first start did not fill the play folder"

# Played: the game's records, and a picture of the player's own.
printf 'the player record\r\n' >"$play/Data/記録.dat"
cp "$play/Bmp2/Dme.bmp" "$play/Bmp1/メコン.bmp"
cp -a "$play/Data" "$work/played-data"

# The later version changes two pictures: one the player left alone, one the player changed.
later="$version.1"
cp -a "$old" "$new"
skeleton="$new/share/uta-garuta/skeleton"
cp "$skeleton/Bmp2/Lme.bmp" "$skeleton/Bmp2/Back.bmp"
cp "$skeleton/Bmp2/Rme.bmp" "$skeleton/Bmp1/メコン.bmp"
cmake -DSKELETON="$skeleton" -DVERSION="$later" -DHISTORY="$old/share/uta-garuta/skeleton.manifest" \
  -DOUTPUT="$new/share/uta-garuta/skeleton.manifest" -P "$source/cmake/skeleton_manifest.cmake"
grep -q "^$version	" "$new/share/uta-garuta/skeleton.manifest" || fail "the later manifest lost the older version"

run "$new"
same "$skeleton/Bmp2/Back.bmp" "$play/Bmp2/Back.bmp" || fail "the unchanged picture was not refreshed"
same "$old/share/uta-garuta/skeleton/Bmp2/Dme.bmp" "$play/Bmp1/メコン.bmp" ||
  fail "the picture the player changed was replaced"
[ "$(cat "$play/Data/記録.dat")" = "$(printf 'the player record\r\n')" ] || fail "the record file changed"
for f in "$work/played-data"/*; do
  [ -e "$play/Data/$(basename "$f")" ] || fail "Data/$(basename "$f") is gone"
done
(cd "$skeleton" && find . -type f ! -path ./Bmp1/メコン.bmp) | while IFS= read -r f; do
  same "$skeleton/$f" "$play/$f" || fail "$f is not the later version's"
done
[ -z "$(find "$play" -name '*.part')" ] || fail "partial copies left behind"

# Again with the later version: nothing to do. Back to the first: the later pictures stay,
# as the first version's manifest knows nothing of them.
run "$new"
same "$skeleton/Bmp2/Back.bmp" "$play/Bmp2/Back.bmp" || fail "the second start changed the picture"
run "$old"
same "$skeleton/Bmp2/Back.bmp" "$play/Bmp2/Back.bmp" || fail "the first version took the later picture back"
same "$old/share/uta-garuta/skeleton/Bmp2/Dme.bmp" "$play/Bmp1/メコン.bmp" || fail "the player's picture was replaced"
echo "the later version's picture reached the play folder; the player's files stayed"
