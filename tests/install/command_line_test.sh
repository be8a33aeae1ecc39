#!/usr/bin/env bash
# --help and --version answer on the terminal without any display; a wrong option or
# argument is one line naming it and a pointer to --help, with exit status 2.
# Usage: command_line_test.sh <program> <version>
set -uo pipefail
program=$1 version=$2
fail() { echo "FAIL: $*"; exit 1; }
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }
work=$(mktemp -d)  # a start folder without a record: --stats prints its header alone
trap 'rm -rf "$work"' EXIT

for option in --help -h; do
  out=$(headless "$option" 2>&1); status=$?
  [ "$status" -eq 0 ] || fail "$option exits with $status: $out"
  grep -q '^Usage: uta-garuta \[--help | --version | --stats | --readings | --poems\]' <<<"$out" || fail "$option: no usage in: $out"
  grep -q -- '--version' <<<"$out" || fail "$option does not list --version"
  grep -q -- '--poems' <<<"$out" || fail "$option does not list --poems"
  grep -q -- '--readings' <<<"$out" || fail "$option does not list --readings"
done

for option in --version -V; do
  out=$(headless "$option" 2>/dev/null); status=$?
  [ "$status" -eq 0 ] || fail "$option exits with $status"
  [ "$out" = "uta-garuta $version" ] || fail "$option prints '$out'"
done

# Each error is two lines on the error output, nothing on the standard output.
check_error() {  # expected message, arguments...
  local message=$1; shift
  local out err status
  err=$(headless "$@" 2>&1 >/dev/null); status=$?
  out=$(headless "$@" 2>/dev/null)
  [ "$status" -eq 2 ] || fail "'$*' exits with $status, not 2"
  [ -z "$out" ] || fail "'$*' writes to the standard output: $out"
  [ "$err" = "$(printf "uta-garuta: %s\nTry 'uta-garuta --help'." "$message")" ] ||
    fail "'$*' says, instead of the error and the pointer to --help: $err"
}
check_error "unknown option '--frobnicate'" --frobnicate
check_error "unknown option '-x'" --version -x
check_error "unexpected argument 'cards.txt'" cards.txt
check_error "'--stats' and '--poems' cannot be given together" --stats --poems

# An answer that cannot be written (standard output closed, or a full device) is an error
# told on the error output, with exit status 1.
for option in --help --version --poems --stats --readings; do
  for where in closed full; do
    if [ $where = closed ]; then
      err=$(cd "$work" && headless "$option" 2>&1 >&-); status=$?
    else
      err=$(cd "$work" && headless "$option" 2>&1 >/dev/full); status=$?
    fi
    [ "$status" -eq 1 ] || fail "$option with its output $where exits with $status, not 1"
    grep -q '^uta-garuta: cannot write the standard output: ' <<<"$err" ||
      fail "$option with its output $where says: $err"
  done
done
echo "command line answers as expected"
