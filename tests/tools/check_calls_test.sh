#!/usr/bin/env bash
# The call check passes files whose calls run one way and fails a circle of calls, direct or
# through a third file, naming its files; a test target that compiles the same sources is
# not the game's. Each case is a small tree compiled here, with its compile commands.
set -uo pipefail
check=${1:?path of tools/check-calls}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# tree NAME: compiles the app/*.cpp of $work/NAME into the game's library folder and, when
# TEST_TOO is set, into a test target's folder too, and writes the compile commands.
tree() {
  local dir=$work/$1
  local entries=()
  for src in "$dir"/app/*.cpp; do
    local name
    name=$(basename "$src")
    local targets=(uta_game)
    [[ -n ${TEST_TOO:-} ]] && targets+=(window_tests)
    for t in "${targets[@]}"; do
      local out=CMakeFiles/$t.dir/app/$name.o
      mkdir -p "$dir/build/$(dirname "$out")"
      local flags=""
      [[ $t == window_tests ]] && flags="-DTEST_BUILD"
      (cd "$dir/build" && g++ $flags -c "$src" -o "$out") || exit 2
      entries+=("{\"directory\": \"$dir/build\", \"command\": \"g++ $flags -o $out -c $src\", \"file\": \"$src\"}")
    done
  done
  local IFS=,
  echo "[${entries[*]}]" >"$dir/build/compile_commands.json"
}

expect() {  # expect WHAT STATUS TREE [TEXT]: the check's exit status and a text it prints
  local what=$1 want=$2 dir=$work/$3 text=${4:-}
  local out status
  out=$("$check" "$dir/build" 2>&1)
  status=$?
  if [[ $status != "$want" ]] || [[ -n $text && $out != *"$text"* ]]; then
    echo "FAIL: $what: status $status, wanted $want; output: $out"
    failures=$((failures + 1))
  fi
}

mkdir -p "$work"/{oneway,direct,through,testonly}/app
printf 'int B();\nint A() { return B() + 1; }\n' >"$work/oneway/app/a.cpp"
printf 'int B() { return 2; }\n' >"$work/oneway/app/b.cpp"
tree oneway
expect "calls one way" 0 oneway "circles of calls between files: 0"

printf 'int B();\nint A(int n) { return n ? B() : 0; }\n' >"$work/direct/app/a.cpp"
printf 'int A(int);\nint B() { return A(0); }\n' >"$work/direct/app/b.cpp"
tree direct
expect "a file calling back" 1 direct "app/a.cpp <-> app/b.cpp"

printf 'int B();\nint A(int n) { return n ? B() : 0; }\n' >"$work/through/app/a.cpp"
printf 'int C();\nint B() { return C(); }\n' >"$work/through/app/b.cpp"
printf 'int A(int);\nint C() { return A(0); }\n' >"$work/through/app/c.cpp"
tree through
expect "a circle through a third file" 1 through "app/a.cpp <-> app/b.cpp <-> app/c.cpp"

# Only the test build's copy of b calls back.
printf 'int B();\nint A(int n) { return n ? B() : 0; }\n' >"$work/testonly/app/a.cpp"
printf '#ifdef TEST_BUILD\nint A(int);\nint B() { return A(0); }\n#else\nint B() { return 2; }\n#endif\n' \
  >"$work/testonly/app/b.cpp"
TEST_TOO=1 tree testonly
expect "a circle only in a test target" 0 testonly

rm -f "$work"/oneway/build/CMakeFiles/uta_game.dir/app/b.cpp.o
expect "an object file missing" 2 oneway "build the tree first"

if ((failures)); then
  echo "$failures case(s) failed"
  exit 1
fi
echo "every case passed"
