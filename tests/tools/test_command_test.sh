#!/usr/bin/env bash
# tools/test announces each stage and stops at the first that fails, with one line naming it
# and the command that runs it again: a copy of it in a tree whose set-up is a stand-in.
# Usage: test_command_test.sh <tools/test>
set -uo pipefail
test_command=${1:?path of tools/test}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools"
cp "$test_command" "$work/tools/test"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

printf '#!/bin/sh\necho "setup ran with $*"\nexit 0\n' >"$work/tools/setup"
chmod +x "$work/tools/setup"
out=$("$work/tools/test" setup 2>&1)
rc=$?
[ "$rc" -eq 0 ] || fail "a passing stage: status $rc: $out"
grep -qx '=== tools/test: stage 1 of 1: setup' <<<"$out" || fail "the stage is not announced: $out"
grep -qx 'setup ran with --test' <<<"$out" || fail "the set-up was not asked for the test needs: $out"
grep -q '^=== tools/test: all 1 stages passed in 0 min 0[0-9] s (setup [0-9]* s)$' <<<"$out" ||
  fail "no summary with the stage's time: $out"

printf '#!/bin/sh\necho "no packages"\nexit 3\n' >"$work/tools/setup"
out=$("$work/tools/test" setup build 2>&1)
rc=$?
[ "$rc" -eq 3 ] || fail "a failing stage: status $rc, not the stage's 3: $out"
grep -qx "=== tools/test: FAILED in stage 'setup' (status 3, after [0-9]* s); run it again with: tools/test setup" <<<"$out" ||
  fail "no line naming the failed stage and its command: $out"
grep -q 'stage 2 of 2' <<<"$out" && fail "a stage ran after the failure: $out"

out=$("$work/tools/test" setup nonsense 2>&1)
rc=$?
[ "$rc" -eq 2 ] && grep -q "no stage 'nonsense'; the stages are: setup build ctest tsan monkey package fuzz" <<<"$out" ||
  fail "an unknown stage: status $rc: $out"
grep -q 'no packages' <<<"$out" && fail "a stage ran before the unknown one was refused"
exit "$failures"
