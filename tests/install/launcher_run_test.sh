#!/usr/bin/env bash
# The installed game on its first and second run: the first fills the play folder from
# the installed skeleton; the second keeps the player's records and changed files, and
# brings back only a file that went missing.
# Usage: launcher_run_test.sh <build folder>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
skeleton="$work/prefix/share/uta-garuta/skeleton"
export XDG_DATA_HOME="$work/data" HOME="$work/home"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
play="$XDG_DATA_HOME/uta-garuta/play"
mkdir -p "$HOME"

# Runs the installed game for a few seconds: it must still be running when stopped.
run() {
  local status=0
  (cd "$work" && timeout 8 "$work/prefix/bin/uta-garuta") >"$work/out" 2>&1 || status=$?
  if [ "$status" -ne 124 ]; then
    echo "FAIL: the game ended by itself with status $status:"; cat "$work/out"; exit 1
  fi
}

run
(cd "$skeleton" && find . -type f) | while IFS= read -r f; do
  cmp -s "$skeleton/$f" "$play/$f" || { echo "FAIL: first run did not copy $f"; exit 1; }
done
[ -d "$play/Data" ] || { echo "FAIL: no Data folder in the play folder"; exit 1; }
[ ! -e "$work/Data" ] || { echo "FAIL: the game wrote into the folder it was started from"; exit 1; }

# The player's record, a picture the player replaced, and a file that went missing.
printf 'the player record\r\n' >"$play/Data/記録.dat"
printf 'my own picture' >"$play/Bmp1/メコン.bmp"
rm "$play/Bmp2/Back.bmp"
run
[ "$(cat "$play/Data/記録.dat")" = "$(printf 'the player record\r\n')" ] ||
  { echo "FAIL: the second run changed the record file"; exit 1; }
[ "$(cat "$play/Bmp1/メコン.bmp")" = "my own picture" ] ||
  { echo "FAIL: the second run replaced the player's picture"; exit 1; }
cmp -s "$skeleton/Bmp2/Back.bmp" "$play/Bmp2/Back.bmp" ||
  { echo "FAIL: the second run did not bring back a missing file"; exit 1; }
[ -z "$(find "$play" -name '*.part')" ] || { echo "FAIL: partial copies left behind"; exit 1; }

# Without XDG_DATA_HOME the folder is under ~/.local/share.
unset XDG_DATA_HOME
run
[ -f "$HOME/.local/share/uta-garuta/play/Bmp2/Back.bmp" ] ||
  { echo "FAIL: no play folder under ~/.local/share"; exit 1; }
echo "play folder seeded once and kept"
