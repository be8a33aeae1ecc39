#!/usr/bin/env bash
# The random-input run fails on each kind of misbehaviour and passes a target that only
# quits now and then (starting it again): run against a stand-in that crashes, stops
# answering, writes a sanitizer report or a leak report, or quits on its tenth input.
# Each case is a run of several seconds, so each is a test of its own (they run side by side).
# Usage: monkey_test.sh <tools/monkey> <monkey_target.c>
#          crash|hang|report|libleak|ourleak|quit|cleanup
set -uo pipefail
monkey=${1:?path of tools/monkey}
target_source=${2:?path of monkey_target.c}
case=${3:?which case}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/skeleton"
cc -O1 -o "$work/target" "$target_source" -lX11 || exit 2
failures=0

# mode, exit status wanted, text the report must hold
check() {
  printf '#!/bin/sh\nexec "%s" %s\n' "$work/target" "$1" >"$work/game"
  chmod +x "$work/game"
  out=$("$monkey" 7 8 0 "$work/game" 2>&1)
  rc=$?
  if [ "$rc" -ne "$2" ] || ! grep -q -- "$3" <<<"$out"; then
    echo "FAIL: $1: exit $rc (wanted $2), no \"$3\" in:"
    sed 's/^/   | /' <<<"$out" | tail -n 30
    failures=$((failures + 1))
  fi
}
case $case in
  crash) check crash 1 "died of signal 11" ;;
  hang) check hang 1 "did not answer for 2 s" ;;
  report) check report 1 "a sanitizer report" ;;
  # A leak at exit inside the libraries alone is told, not failed; one with a frame of the
  # game's own is a failure.
  libleak) check libleak 0 "leaks inside the libraries alone" ;;
  ourleak) check ourleak 1 "exit status 1" ;;
  quit)
    check quit 0 "0 failures"
    grep -q "launches, 0 failures" <<<"$out" && ! grep -q " 1 launches" <<<"$out" ||
      { echo "FAIL: the target that quits was not started again"; failures=$((failures + 1)); } ;;
  # xvfb-run exits 5 in place of the run's status when it cannot remove its own temporary
  # folder; the run's own failure (or success) must still be what is told.
  cleanup)
    mkdir -p "$work/bin"
    printf '#!/bin/sh\nPATH="%s" xvfb-run "$@"\nexit 5\n' "$PATH" >"$work/bin/xvfb-run"
    chmod +x "$work/bin/xvfb-run"
    PATH="$work/bin:$PATH" check crash 1 "died of signal 11"
    PATH="$work/bin:$PATH" check quit 0 "0 failures" ;;
  *) echo "unknown case $case"; exit 2 ;;
esac
exit "$failures"
