#!/usr/bin/env bash
# Started on a desktop without a sound card, the game says nothing on the terminal: no
# "ALSA lib ... Unknown PCM" lines while the sound servers and ALSA are probed, nothing else.
# Usage: quiet_start_test.sh <game> (run in a start folder holding the data skeleton)
set -uo pipefail
game=$1
command -v xvfb-run >/dev/null || { echo "no xvfb-run"; exit 77; }
runtime=$(mktemp -d)
err=$(mktemp)
trap 'rm -rf "$runtime" "$err"' EXIT
chmod 700 "$runtime"
# A desktop session's own setting; SDL chooses its driver as it would for a player.
env -u SDL_AUDIODRIVER -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
  xvfb-run -a timeout -k 5 4 "$game" >/dev/null 2>"$err"
rc=$?
if [ "$rc" -ne 124 ]; then
  echo "FAIL: the game ended by itself (exit $rc)"
  cat "$err"
  exit 1
fi
if [ -s "$err" ]; then
  echo "FAIL: the game wrote on standard error:"
  cat "$err"
  exit 1
fi
echo "quiet"
