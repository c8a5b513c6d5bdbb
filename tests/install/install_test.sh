#!/bin/bash
# `make install` puts each file in place: the Makefile's own install command
# (from `make -n`) runs into a scratch DESTDIR, with the default prefix and
# with PREFIX=, and the tree holds the programs, stripped, their manual pages
# gzipped, the README, the changelog gzipped and the copyright file, and
# nothing else; `make install-debug` installs the same with the programs'
# debug information. The installed tallywix runs, and starts the companion it
# finds beside itself.
#   install_test.sh SOURCE_DIR BUILD_DIR VERSION SIZE_LIMIT PROGRAM...
set -euo pipefail
source_dir=$1 build_dir=$2 version=$3 size_limit=$4
shift 4
programs=("$@")
source "$(dirname "$0")/scratch.sh"

# The files an install under `prefix` holds, sorted.
expected_files() {
  local prefix=$1 program
  {
    for program in "${programs[@]}"; do
      echo "$prefix/bin/$program"
      echo "$prefix/share/man/man1/$program.1.gz"
    done
    local doc
    for doc in README.md changelog.gz copyright; do
      echo "$prefix/share/doc/tallywix/$doc"
    done
  } | sort
}

# Runs the install command `make TARGET` runs, with the make variables given.
make_install() {
  local target=$1 command
  shift
  command=$(make -s -n -C "$source_dir" "$target" BUILD_DIR="$build_dir" "$@" | tail -n 1)
  [[ $command == *"cmake --install"* ]] || fail "make install runs: $command"
  (cd "$source_dir" && eval "$command") > "$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log" >&2; fail "$command"; }
}

check_tree() {
  local root=$1 prefix=$2 program
  diff <(expected_files "$prefix") <(cd "$root" && find . -type f | sed 's|^\.||' | sort) ||
    fail "the files installed under $root"
  for program in "${programs[@]}"; do
    [[ -x $root$prefix/bin/$program ]] || fail "$program is not executable"
    gzip -dc "$root$prefix/share/man/man1/$program.1.gz" | cmp -s "$source_dir/doc/$program.1" - ||
      fail "$program.1.gz is not doc/$program.1"
  done
  gzip -dc "$root$prefix/share/doc/tallywix/changelog.gz" | cmp -s "$source_dir/doc/changelog" - ||
    fail "changelog.gz is not doc/changelog"
  # gzip -9n: best compression, neither the file's name nor its time inside.
  local gzipped
  for gzipped in "$root$prefix"/share/man/man1/*.gz "$root$prefix/share/doc/tallywix/changelog.gz"; do
    [[ $(file -b "$gzipped") == "gzip compressed data, max compression, from Unix,"* ]] ||
      fail "$gzipped: $(file -b "$gzipped")"
  done
  # The copyright file holds the terms of LICENSE, each line indented.
  local line
  while IFS= read -r line; do
    [[ -z $line || $line == "MIT License" || $line == Copyright* ]] && continue
    grep -qxF " $line" "$root$prefix/share/doc/tallywix/copyright" ||
      fail "the copyright file lacks the line of LICENSE: $line"
  done < "$source_dir/LICENSE"
  local shown
  shown=$("$root$prefix/bin/tallywix" --version)
  [[ $shown == "tallywix $version" ]] || fail "tallywix --version says: $shown"
}

# Each program as `file` describes it: stripped by make install, smaller
# than the built one and, in an optimised build, at most `size_limit` bytes
# (0: none); by make install-debug the built program itself, with its debug
# information.
check_programs() {
  local root=$1 prefix=$2 kind=$3 program installed described size
  for program in "${programs[@]}"; do
    installed=$root$prefix/bin/$program
    described=$(file -b "$installed")
    size=$(stat -c %s "$installed")
    case $kind in
      stripped)
        [[ $described == *", stripped" && $described != *debug_info* ]] ||
          fail "make install: $program is $described"
        ((size < $(stat -c %s "$build_dir/$program"))) ||
          fail "make install: $program is no smaller than the built one"
        ((size_limit == 0 || size <= size_limit)) ||
          fail "make install: $program takes $size bytes, above $size_limit" ;;
      debug)
        [[ $described == *"with debug_info, not stripped" ]] ||
          fail "make install-debug: $program is $described"
        cmp -s "$installed" "$build_dir/$program" ||
          fail "make install-debug: $program is not the built one" ;;
    esac
  done
}

make_install install DESTDIR="$scratch/default"
check_tree "$scratch/default" /usr/local
check_programs "$scratch/default" /usr/local stripped
make_install install DESTDIR="$scratch/opt" PREFIX=/opt/tallywix
check_tree "$scratch/opt" /opt/tallywix
check_programs "$scratch/opt" /opt/tallywix stripped
make_install install-debug DESTDIR="$scratch/debug"
check_tree "$scratch/debug" /usr/local
check_programs "$scratch/debug" /usr/local debug

# Main-menu choice 4 starts the companion found beside the installed
# tallywix, with PATH and TALLYWIX_COMPANION no help. Where plot510 is not
# built a stand-in takes its place and says where it was started.
bin=$scratch/default/usr/local/bin
if [[ ! -e $bin/plot510 ]]; then
  printf '#!/bin/sh\necho "plot510 started in $(pwd)"\n' > "$bin/plot510"
  chmod +x "$bin/plot510"
fi
mkdir "$scratch/data"
shown=$(cd "$scratch" && echo 'x4{Enter}' |
  env -u TALLYWIX_COMPANION -u TALLYWIX_HOME PATH=/usr/bin:/bin TALLYWIX_TODAY=01-15-1985 \
    timeout 60 "$bin/tallywix" --keys - "$scratch/data" 2> /dev/null) || true
[[ $shown == *"plot510 started in $scratch/data"* || $shown == *"GRAPHS & UTILITIES"* ]] ||
  fail "choice 4 of the installed tallywix did not start the plot510 beside it: $shown"
echo "installed: ${programs[*]}"
