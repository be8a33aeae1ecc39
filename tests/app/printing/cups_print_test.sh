#!/usr/bin/env bash
# The game's print jobs on the system printer, through CUPS. First with no scheduler to
# answer: printing shows a plain error and the game goes on. Then through a real scheduler:
# a private cupsd in a temporary folder, with one queue as the default printer whose device
# keeps each job it receives as a PDF file; the window test prints the wrong-touch log on
# the default printer and reads the kept job back with pdftotext.
# Usage: cups_print_test.sh <window_tests binary>
# Exit 77 (skipped) only when the scheduler itself cannot run here; once it runs, a job that
# does not arrive or does not hold the printed text fails.
set -uo pipefail
tests=${1:?usage: cups_print_test.sh <window_tests binary>}

skip() { echo "SKIP: $*"; exit 77; }
# Runs one test of the CupsPrintTest suite; it must run and pass.
run_test() {
  local name=$1 output status
  shift
  output=$(env "$@" UTA_CUPS_TEST=1 "$tests" --gtest_filter="CupsPrintTest.$name" 2>&1)
  status=$?
  echo "$output"
  [ $status -eq 0 ] || { echo "FAIL: CupsPrintTest.$name failed"; return 1; }
  grep -q '\[  SKIPPED \]' <<<"$output" && { echo "FAIL: CupsPrintTest.$name skipped"; return 1; }
  grep -q '\[  PASSED  \] 1 test' <<<"$output" || { echo "FAIL: CupsPrintTest.$name did not run"; return 1; }
}
for tool in cupsd lpadmin lpstat; do
  command -v "$tool" >/dev/null 2>&1 || [ -x "/usr/sbin/$tool" ] ||
    skip "$tool is not installed (Debian packages cups-daemon and cups-client)"
done
cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
lpadmin=$(command -v lpadmin || echo /usr/sbin/lpadmin)

work=$(mktemp -d /tmp/uta-cups.XXXXXX)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work"/{spool,cache,state,log,run,out,home,client} "$work/bin/backend" "$work/bin/filter"
for part in daemon notifier cgi-bin monitor driver; do
  [ -e "/usr/lib/cups/$part" ] && ln -s "/usr/lib/cups/$part" "$work/bin/$part"
done
socket="$work/run/cups.sock"

run_test NoSchedulerIsAPlainError CUPS_SERVER="$work/run/nobody.sock" \
  CUPS_SERVERROOT="$work/client" HOME="$work/home" || exit 1

# The device: writes the job (the file argument, or standard input) into the folder its URI
# names, under a temporary name first so that the test never reads half a job.
cat >"$work/bin/backend/keep" <<'EOF'
#!/bin/sh
if [ $# -eq 0 ]; then echo 'file keep "Unknown" "Keeps jobs as files"'; exit 0; fi
dir=${DEVICE_URI#keep:}
if [ $# -ge 6 ]; then cp "$6" "$dir/.job-$1"; else cat >"$dir/.job-$1"; fi || exit 1
mv "$dir/.job-$1" "$dir/job-$1.pdf"
EOF
chmod 700 "$work/bin/backend/keep"

cat >"$work/cupsd.conf" <<EOF
Listen $socket
LogLevel info
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF
cat >"$work/cups-files.conf" <<EOF
ServerRoot $work
ServerBin $work/bin
DataDir /usr/share/cups
RequestRoot $work/spool
TempDir $work/spool
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
Sandboxing Relaxed
EOF

"$cupsd" -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
pid=$!

export CUPS_SERVER="$socket" CUPS_SERVERROOT="$work/client"
for _ in $(seq 1 100); do
  lpstat -r >/dev/null 2>&1 && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! lpstat -r >/dev/null 2>&1; then
  echo "--- cupsd output:"; cat "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null | tail -n 20
  skip "the CUPS scheduler cannot run here"
fi

fail() { echo "FAIL: $*"; tail -n 30 "$work/log/error_log" 2>/dev/null; exit 1; }
# A scheduler busy with its start-up may drop a first connection on a loaded machine: each
# step is asked again for a few seconds before it counts as failed.
retry() {
  for _ in $(seq 1 50); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  "$@"
}
retry "$lpadmin" -p uta-pdf -E -v "keep:$work/out" -m raw || fail "cannot make the queue"
retry "$lpadmin" -d uta-pdf || fail "cannot make the queue the default printer"
[ "$(lpstat -d)" = "system default destination: uta-pdf" ] || fail "the queue is not the default"

run_test JobReachesTheDefaultQueue HOME="$work/home" UTA_CUPS_OUT="$work/out" ||
  fail "the print test failed"
ls "$work"/out/job-*.pdf >/dev/null 2>&1 || fail "no job reached the queue"
echo "a job went through the default CUPS queue: $(ls "$work"/out)"
