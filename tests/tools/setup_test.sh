#!/usr/bin/env bash
# tools/setup as a player and a contributor meet it, on a PATH of stand-ins: dpkg-query
# reports the packages given as missing, id the user given, and apt-get and sudo (when
# there) log their calls instead of installing anything.
# Usage: setup_test.sh <tools/setup>
set -uo pipefail
setup=${1:?path of tools/setup}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# case name, uid, sudo there (yes/no), missing packages, setup's arguments
run() {
  local bin="$work/$1"
  mkdir -p "$bin"
  ln -sf "$(command -v bash)" "$bin/bash"
  printf '#!%s\necho %s\n' "$bin/bash" "$2" >"$bin/id"
  # Prints the installed status unless the package is in the missing list.
  printf '#!%s\nfor p in %s; do [ "$p" = "${!#}" ] && exit 1; done\nprintf "install ok installed"\n' \
    "$bin/bash" "$4" >"$bin/dpkg-query"
  printf '#!%s\necho "apt-get $*" >>"%s/calls"\n' "$bin/bash" "$bin" >"$bin/apt-get"
  if [ "$3" = yes ]; then
    printf '#!%s\necho "sudo $1" >>"%s/calls"\nexec "$@"\n' "$bin/bash" "$bin" >"$bin/sudo"
  fi
  chmod +x "$bin"/*
  : >"$bin/calls"
  shift 4
  out=$(env -i PATH="$bin" "$bin/bash" "$setup" "$@" 2>&1)
  rc=$?
  calls=$(cat "$bin/calls")
}

# A player without root and without sudo: the one apt-get line to run as root, status 1,
# nothing attempted, and only what playing needs.
run player 1000 no "fonts-klee qt6-base-dev googletest"
[ "$rc" -eq 1 ] || fail "no sudo: status $rc, not 1"
grep -qx '  apt-get install --no-install-recommends qt6-base-dev fonts-klee' <<<"$out" ||
  fail "no sudo: no apt-get line to run as root in: $out"
grep -q 'run:$' <<<"$out" || fail "no sudo: the line is not introduced: $out"
[ -z "$calls" ] || fail "no sudo: something was run: $calls"
grep -qi "command not found\|line [0-9]" <<<"$out" && fail "no sudo: a shell error: $out"

# A contributor's --test adds the test needs.
run contributor 1000 no "fonts-klee googletest lintian" --test
[ "$rc" -eq 1 ] && grep -qx '  apt-get install --no-install-recommends fonts-klee googletest lintian' <<<"$out" ||
  fail "--test without sudo: status $rc: $out"

# With sudo, through sudo; as root, directly; nothing missing, nothing run.
run with-sudo 1000 yes "xvfb" --test
[ "$rc" -eq 0 ] || fail "with sudo: status $rc: $out"
grep -q '^sudo apt-get$' <<<"$calls" && grep -q '^apt-get .*install -y -qq --no-install-recommends xvfb$' <<<"$calls" ||
  fail "with sudo: calls were: $calls"
run root 0 no "cmake"
[ "$rc" -eq 0 ] && grep -q '^apt-get .*install .* cmake$' <<<"$calls" && ! grep -q sudo <<<"$calls" ||
  fail "as root: status $rc, calls: $calls"
run nothing-missing 1000 no ""
[ "$rc" -eq 0 ] && [ -z "$out" ] && [ -z "$calls" ] || fail "nothing missing: status $rc, said '$out'"

# A failed install says what to run instead.
run failing 0 no "cmake"
printf '#!%s\nexit 100\n' "$work/failing/bash" >"$work/failing/apt-get"
out=$(env -i PATH="$work/failing" "$work/failing/bash" "$setup" 2>&1)
rc=$?
[ "$rc" -eq 1 ] && grep -qx '  apt-get install --no-install-recommends cmake' <<<"$out" ||
  fail "a failed install: status $rc: $out"

run unknown 1000 no "" --tests
[ "$rc" -eq 2 ] && grep -q usage <<<"$out" || fail "an unknown argument: status $rc: $out"
exit "$failures"
