#!/bin/sh
# Runs every fuzzer of a fuzz build for a bounded time:
#   run-fuzzers.sh DIR SECONDS [AT_ONCE]
# AT_ONCE fuzzers run side by side (1 when not given). Each starts from its
# corpus in tests/fuzz/corpus/<name>/ and keeps the inputs it finds in
# DIR/corpus/<name>/; its output goes to DIR/logs/<name>.log. A crash, a
# leak or a timeout leaves its input in DIR/crashes/, prints the fuzzer's
# report and makes the run fail (mend it, add the input to the corpus, and
# make test replays it).
set -e
dir=$1
seconds=${2:-60}
at_once=${3:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$dir/crashes" "$dir/logs"
rm -f "$dir"/logs/*.failed
# The settings and program fuzzers make a data directory per input: in memory
# where there is a tmpfs, they run many times faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TMPDIR=$(mktemp -d /dev/shm/tallywix-fuzz.XXXXXX)
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
# One fuzzer; a failure is marked by DIR/logs/<name>.failed, which a fuzzer
# run in the background can leave where its exit status is lost.
fuzz() {
  name=$1
  mkdir -p "$dir/corpus/$name"
  if ! "$dir/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
      -max_len=4096 -print_final_stats=1 -artifact_prefix="$dir/crashes/$name-" \
      "$dir/corpus/$name" "$root/tests/fuzz/corpus/$name" >"$dir/logs/$name.log" 2>&1; then
    : >"$dir/logs/$name.failed"
  fi
}

echo "== each fuzzer for ${seconds}s, $at_once at a time"
running=0
for seeds in "$root"/tests/fuzz/corpus/*/; do
  fuzz "$(basename "$seeds")" &
  running=$((running + 1))
  if [ "$running" -ge "$at_once" ]; then
    wait
    running=0
  fi
done
wait

failed=""
for seeds in "$root"/tests/fuzz/corpus/*/; do
  name=$(basename "$seeds")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/logs/$name.log")
  if [ -e "$dir/logs/$name.failed" ]; then
    echo "== fuzz_$name FAILED after ${runs:-?} runs:"
    cat "$dir/logs/$name.log"
    failed="$failed $name"
  else
    echo "== fuzz_$name: ${runs:-?} runs, nothing found"
  fi
done
if [ -n "$failed" ]; then
  echo "fuzzers that failed:$failed (inputs in $dir/crashes/)"
  exit 1
fi
