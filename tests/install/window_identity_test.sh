#!/usr/bin/env bash
# On an X display the game's window carries its icon, and its window class is the one the
# menu entry names, so that a task bar groups the window under the entry's icon and name.
# Usage: window_identity_test.sh <game> <desktop entry> (run in a start folder holding the
# data skeleton)
set -uo pipefail
game=$1
entry=$2
command -v xvfb-run >/dev/null && command -v xprop >/dev/null || { echo "no xvfb-run or xprop"; exit 77; }
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] || { echo "FAIL: the menu entry names no StartupWMClass"; exit 1; }
# Inside the display: looks at every top-level window for a few seconds after the start,
# then ends the game.
if [ "${3:-}" = "--inside" ]; then
  "$game" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 40); do
    sleep 0.25
    for w in $(xwininfo -root -children | grep -o '^ *0x[0-9a-f]*'); do
      props=$(xprop -id "$w" WM_CLASS _NET_WM_ICON 2>/dev/null)
      if grep -q '^WM_CLASS(STRING) = ' <<<"$props" && grep -q '^_NET_WM_ICON(CARDINAL) = ' <<<"$props"; then
        grep '^WM_CLASS' <<<"$props"
        kill "$pid"; wait "$pid"
        exit 0
      fi
    done
  done
  kill "$pid"; wait "$pid"
  exit 1
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
env SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb xvfb-run -a "$0" "$game" "$entry" --inside >"$out" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { echo "FAIL: no window with an icon and a class"; cat "$out"; exit 1; }
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' "$out")
[ "$class" = "$wanted" ] || { echo "FAIL: the window's class is '$class', the entry's '$wanted'"; exit 1; }
echo "class $class, icon set"
