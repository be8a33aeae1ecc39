#!/usr/bin/env bash
# The game links no sound library, and without a working audio module it is silent and
# plays on: no module, a file that is no module, a module whose library is missing, the
# real module cut short inside its loaded segments (mapped past its end it would fault
# inside dlopen). Each case runs the window tests' silent game from a tree of its own, where
# the module is looked for beside the executable, with SDL's dummy driver that would
# otherwise sound.
# Usage: audio_module_test.sh <game> <window_tests> <module needing a missing library>
set -uo pipefail
game=$1 tests=$2 broken=$3
failures=0

if ldd "$game" | grep -Ei 'libSDL|fluidsynth'; then
  echo "FAIL: the game loads a sound library before main"
  failures=$((failures + 1))
fi

# Beside the build's own executables, so that a hard link is possible and cheap.
work=$(mktemp -d "$(dirname "$tests")/audio-module-cases.XXXXXX")
trap 'rm -rf "$work"' EXIT
real="$(dirname "$game")/lib/games/uta-garuta/uta-garuta-audio.so"
[ -f "$real" ] || { echo "FAIL: no audio module at $real"; exit 1; }
# The cuts fall inside what dlopen maps, the segments loaded from the file: in a debug build
# most of the file after them is debug information, which a cut there would only lose.
loaded=0
while read -r type offset _ _ filesz _; do
  [ "$type" = LOAD ] && ((offset + filesz > loaded)) && loaded=$((offset + filesz))
done < <(readelf -lW "$real")
[ "$loaded" -gt 0 ] || { echo "FAIL: no loaded segment in $real"; exit 1; }
for case in missing junk missing-library cut-to-10% cut-to-50%; do
  tree="$work/$case"
  mkdir -p "$tree/tests" "$tree/lib/games/uta-garuta"
  ln "$tests" "$tree/tests/window_tests" 2>/dev/null || cp "$tests" "$tree/tests/window_tests"
  module="$tree/lib/games/uta-garuta/uta-garuta-audio.so"
  case $case in
    junk) printf 'no module at all\n' >"$module" ;;
    missing-library) cp "$broken" "$module" ;;
    cut-to-*)
      percent=${case#cut-to-}
      head -c $((loaded * ${percent%\%} / 100)) "$real" >"$module" ;;
  esac
  out=$(UTA_EXPECT_NO_AUDIO=1 SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen timeout 120 \
    "$tree/tests/window_tests" --gtest_filter=GameTest.WithoutAnAudioDeviceTheGameIsSilentAndPlaysOn 2>&1)
  rc=$?
  if [ $rc -ne 0 ] || ! grep -q '\[  PASSED  \] 1 test' <<<"$out"; then
    echo "FAIL: $case module (exit $rc)"
    echo "$out" | tail -20
    failures=$((failures + 1))
  else
    echo "silent with a $case module"
  fi
done
exit $((failures > 0))
