#!/usr/bin/env bash
# Every translation is up to date with the code and finished: lupdate over the sources
# changes nothing in translations/*.ts, and lrelease finds no unfinished or missing text.
# Usage: translations_test.sh <lupdate> <lrelease> <source folder> <lupdate options...>
#        -- <folders lupdate reads...>
set -uo pipefail
lupdate=$1 lrelease=$2 source=$3
shift 3
options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
shift
folders=("$@")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d) && trap 'rm -rf "$work"' EXIT

shopt -s nullglob
files=("$source"/translations/*.ts)
[ ${#files[@]} -gt 0 ] || fail "no translations in $source/translations"
for ts in "${files[@]}"; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  (cd "$source" && "$lupdate" -silent "${options[@]}" "${folders[@]}" -ts "$work/$name") \
    >"$work/lupdate.log" 2>&1 || fail "lupdate failed: $(cat "$work/lupdate.log")"
  diff -u "$ts" "$work/$name" >"$work/behind.diff" ||
    fail "translations/$name is behind the code; run the build's update_translations target, then translate what it marks unfinished:
$(head -40 "$work/behind.diff")"
  report=$("$lrelease" "$work/$name" -qm "$work/${name%.ts}.qm" 2>&1) || fail "lrelease failed: $report"
  grep -q "Generated [0-9]* translation(s) ([0-9]* finished and 0 unfinished)" <<<"$report" ||
    fail "translations/$name has unfinished texts: $report"
  ! grep -q "untranslated" <<<"$report" || fail "translations/$name misses texts: $report"
  echo "translations/$name: $(grep -o 'Generated.*' <<<"$report")"
done
