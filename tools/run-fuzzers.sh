#!/bin/sh
# Runs every fuzzer of a fuzz build for a bounded time: run-fuzzers.sh DIR SECONDS.
# Each starts from its corpus in tests/fuzz/corpus/<name>/ and keeps the
# inputs it finds in DIR/corpus/<name>/; a crash leaves its input in
# DIR/crashes/ (add it to the corpus once fixed, and make test replays it).
set -e
dir=$1
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$dir/crashes"
# The settings and program fuzzers make a data directory per input: in memory
# where there is a tmpfs, they run many times faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TMPDIR=$(mktemp -d /dev/shm/tallywix-fuzz.XXXXXX)
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
failed=""
for seeds in "$root"/tests/fuzz/corpus/*/; do
  name=$(basename "$seeds")
  mkdir -p "$dir/corpus/$name"
  echo "== fuzz_$name for ${seconds}s"
  if ! "$dir/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
      -max_len=4096 -print_final_stats=1 -artifact_prefix="$dir/crashes/$name-" \
      "$dir/corpus/$name" "$seeds"; then
    failed="$failed $name"
  fi
done
if [ -n "$failed" ]; then
  echo "fuzzers that failed:$failed (inputs in $dir/crashes/)"
  exit 1
fi
