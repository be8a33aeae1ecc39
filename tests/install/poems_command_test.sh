#!/usr/bin/env bash
# `--poems` prints the hundred poems as CSV without any display and without touching the
# play folder: the header, one line per poem, UTF-8, each field where its header says.
# Usage: poems_command_test.sh <program>
set -uo pipefail
program=$1
fail() { echo "FAIL: $*"; exit 1; }
home=$(mktemp -d) && trap 'rm -rf "$home"' EXIT
out=$(cd "$home" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" \
      XDG_DATA_HOME="$home/data" "$program" --poems 2>"$home/err"); status=$?
[ "$status" -eq 0 ] || fail "--poems exits with $status: $(cat "$home/err")"
[ ! -s "$home/err" ] || fail "--poems writes to the error output: $(cat "$home/err")"
[ -z "$(ls -A "$home" | grep -v '^err$')" ] || fail "--poems left files: $(ls -A "$home")"
iconv -f UTF-8 -t UTF-8 <<<"$out" >/dev/null || fail "the output is not UTF-8"

[ "$(wc -l <<<"$out")" -eq 101 ] || fail "$(wc -l <<<"$out") lines, not a header and 100 poems"
[ "$(head -1 <<<"$out")" = \
  "poem,poet,upper,lower,upper_kana,lower_kana,upper_recited,kimariji_upper,kimariji_lower,upper_romaji,lower_romaji" ] ||
  fail "header: $(head -1 <<<"$out")"
line() { sed -n "$(($1 + 1))p" <<<"$out"; }
[ "$(line 1)" = "1,天智天皇,秋の田の　かり穂の庵の　苫をあらみ,わが衣手は　露にぬれつつ,あきのたの　かりほのいほの　とまをあらみ,わがころもでは　つゆにぬれつつ,あきのたの　かりほのいおの　とまをあらみ,あきの,わがころもでは,akinotano karihonoiono tomaoarami,wagakoromodewa tsuyuninuretsutsu" ] ||
  fail "poem 1: $(line 1)"
[ "$(line 44)" = "44,中納言朝忠,逢ふことの　絶えてしなくは　なかなかに,人をも身をも　恨みざらまし,あふことの　たえてしなくは　なかなかに,ひとをもみをも　うらみざらまし,おうことの　たえてしなくは　なかなかに,おうこ,ひとを,ōkotono taeteshinakuwa nakanakani,hitoomomiomo uramizaramashi" ] ||
  fail "poem 44: $(line 44)"
# The romaji read each verse with what its kana leave open: poem 62's lower verse has a
# particle inside a phrase (せきは) and a long vowel written as two kana (あふさか).
[ "$(line 62 | cut -d, -f10-11)" = "yookomete torinosoranewa hakarutomo,yoniōsakano sekiwayurusaji" ] ||
  fail "poem 62's romaji: $(line 62 | cut -d, -f10-11)"
# Poem 65's lower verse ends with two spaces on its card; no field ends with one.
[ "$(line 65 | cut -d, -f4)" = "恋にくちなむ　名こそをしけれ" ] || fail "poem 65: $(line 65)"
! grep -q '　,\|　$' <<<"$out" || fail "a field ends with an ideographic space"

# Eleven fields on every line, numbered 1 to 100, and the figures of the upper kimariji.
awk -F, 'NR > 1 && (NF != 11 || $1 != NR - 1) { print "line " NR ": " $0; bad = 1 } END { exit bad }' \
  <<<"$out" || fail "a line without its eleven fields"
lengths=$(tail -n +2 <<<"$out" | cut -d, -f8 | while read -r k; do echo "${#k}"; done |
          sort -n | uniq -c | awk '{ printf "%s:%s ", $2, $1 }')
[ "$lengths" = "1:7 2:42 3:37 4:6 5:2 6:6 " ] || fail "upper kimariji by length: $lengths"
echo "--poems prints the hundred poems"
