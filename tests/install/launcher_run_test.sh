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

# Starts the installed game from another folder and checks that it runs in the given play
# folder and is still running two seconds later, with its window up; then stops it.
run() {  # play folder expected
  (cd "$work" && exec "$work/prefix/games/uta-garuta") >"$work/out" 2>&1 &
  local pid=$! cwd="" status=0
  for _ in $(seq 100); do
    sleep 0.1
    kill -0 "$pid" 2>/dev/null || break
    cwd=$(readlink "/proc/$pid/cwd" || true)
    [ "$cwd" = "$1" ] && break
  done
  [ "$cwd" = "$1" ] && sleep 2
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || status=$?
    echo "FAIL: the game ended by itself with status $status:"; cat "$work/out"; exit 1
  fi
  kill "$pid"; wait "$pid" || true
  [ "$cwd" = "$1" ] || { echo "FAIL: the game runs in '$cwd', not in $1"; exit 1; }
}

run "$play"
(cd "$skeleton" && find . -type f) | while IFS= read -r f; do
  cmp -s "$skeleton/$f" "$play/$f" || { echo "FAIL: first run did not copy $f"; exit 1; }
done
[ -d "$play/Data" ] || { echo "FAIL: no Data folder in the play folder"; exit 1; }

# The player's record, a picture the player replaced, and a file that went missing.
printf 'the player record\r\n' >"$play/Data/記録.dat"
printf 'my own picture' >"$play/Bmp1/メコン.bmp"
rm "$play/Bmp2/Back.bmp"
run "$play"
[ "$(cat "$play/Data/記録.dat")" = "$(printf 'the player record\r\n')" ] ||
  { echo "FAIL: the second run changed the record file"; exit 1; }
[ "$(cat "$play/Bmp1/メコン.bmp")" = "my own picture" ] ||
  { echo "FAIL: the second run replaced the player's picture"; exit 1; }
cmp -s "$skeleton/Bmp2/Back.bmp" "$play/Bmp2/Back.bmp" ||
  { echo "FAIL: the second run did not bring back a missing file"; exit 1; }
[ -z "$(find "$play" -name '*.part')" ] || { echo "FAIL: partial copies left behind"; exit 1; }

# Without XDG_DATA_HOME the folder is under ~/.local/share.
unset XDG_DATA_HOME
run "$HOME/.local/share/uta-garuta/play"
[ -f "$HOME/.local/share/uta-garuta/play/Bmp2/Back.bmp" ] ||
  { echo "FAIL: no play folder under ~/.local/share"; exit 1; }

# A play folder that cannot be made: an error naming it, and the game does not start.
touch "$work/a-file"
status=0
XDG_DATA_HOME="$work/a-file" timeout 20 "$work/prefix/games/uta-garuta" >"$work/out" 2>&1 || status=$?
[ "$status" -eq 1 ] && grep -qF "$work/a-file/uta-garuta/play" "$work/out" ||
  { echo "FAIL: status $status for a play folder that cannot be made:"; cat "$work/out"; exit 1; }

# Both troubles are told once, in the terminal's language.
told() {  # locale, expected sentence (a fixed string), then the environment to run in
  local locale=$1 said=$2 out status=0
  shift 2
  out=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "$@" LANG="$locale" \
    timeout 20 "$work/prefix/games/uta-garuta" 2>&1) || status=$?
  [ "$status" -eq 1 ] && [ "$(grep -cF -- "$said" <<<"$out")" -eq 1 ] ||
    { echo "FAIL: on a $locale terminal, status $status and not \"$said\" once:"; echo "$out"; exit 1; }
  if [ "$locale" = en_US.UTF-8 ] && LC_ALL=C grep -qP '[\xE3-\xE9][\x80-\xBF]{2}' <<<"$out"; then
    echo "FAIL: Japanese on an English terminal:"; echo "$out"; exit 1
  fi
  return 0
}
told ja_JP.UTF-8 "遊ぶフォルダーを用意できません。フォルダー「$work/a-file/uta-garuta/play」を作れません" \
  XDG_DATA_HOME="$work/a-file"
told en_US.UTF-8 "Cannot prepare the play folder: cannot make the folder $work/a-file/uta-garuta/play: " \
  XDG_DATA_HOME="$work/a-file"
told ja_JP.UTF-8 "遊ぶフォルダーが決まりません。" -u XDG_DATA_HOME HOME=
told en_US.UTF-8 "Cannot find a play folder: set HOME or XDG_DATA_HOME to an absolute folder." \
  -u XDG_DATA_HOME HOME=
echo "play folder seeded once and kept"
