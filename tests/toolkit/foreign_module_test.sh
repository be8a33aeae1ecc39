#!/usr/bin/env bash
# The game loads only the audio module it was built with. A module with a damaged program
# header (which faults inside the dynamic loader) and a module of another build (made
# without the sanitizers, which would load and sound) are both refused before they are
# mapped: the game is silent, plays on, and says why once on the terminal. A stripped copy
# of its own module is still its own.
# Usage: foreign_module_test.sh <window_tests> <the build's module> <a module of another build>
set -uo pipefail
tests=$1 real=$2 other=$3
failures=0
# Told in the terminal's language: the game's English here.
said='is not the one this game was built with'

work=$(mktemp -d "$(dirname "$tests")/foreign-module-cases.XXXXXX")
trap 'rm -rf "$work"' EXIT
for case in damaged-program-header other-build stripped; do
  tree="$work/$case"
  mkdir -p "$tree/tests" "$tree/lib/games/uta-garuta"
  ln "$tests" "$tree/tests/window_tests" 2>/dev/null || cp "$tests" "$tree/tests/window_tests"
  module="$tree/lib/games/uta-garuta/uta-garuta-audio.so"
  expect_sound=0
  case $case in
    damaged-program-header)
      cp "$real" "$module"
      printf '\xff\xff\xff\xff\xff\xff\xff\xff' | dd of="$module" bs=1 seek=64 conv=notrunc status=none ;;
    other-build) cp "$other" "$module" ;;
    stripped) cp "$real" "$module"; strip --strip-unneeded "$module"; expect_sound=1 ;;
  esac
  if [ $expect_sound = 1 ]; then
    filter=ModuleFile.TheBuildsOwnModuleSounds
    env=(UTA_EXPECT_AUDIO=1)
  else
    filter=GameTest.WithoutAnAudioDeviceTheGameIsSilentAndPlaysOn
    env=(UTA_EXPECT_NO_AUDIO=1)
  fi
  out=$(env "${env[@]}" UTA_TEST_KEEP_DESKTOP_LANGUAGE=1 LANGUAGE= LC_ALL= LC_MESSAGES= \
    LANG=en_US.UTF-8 SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen timeout 120 \
    "$tree/tests/window_tests" --gtest_filter=$filter 2>&1)
  rc=$?
  told=$(grep -c "$said" <<<"$out")
  want_told=$((expect_sound ? 0 : 1))
  if [ $rc -ne 0 ] || ! grep -q '\[  PASSED  \] 1 test' <<<"$out" || [ "$told" -ne "$want_told" ]; then
    echo "FAIL: $case module (exit $rc, told $told times, not $want_told)"
    echo "$out" | tail -20
    failures=$((failures + 1))
  elif [ $expect_sound = 1 ]; then
    echo "sounds with a $case module"
  else
    echo "silent with a $case module, and says why once"
  fi
done
exit $((failures > 0))
