#!/bin/bash
# `make install` puts each file in place: the Makefile's own install command
# (from `make -n`) runs into a scratch DESTDIR, with the default prefix and
# with PREFIX=, and the tree holds the programs, their manual pages, README
# and LICENSE, and nothing else. The installed tallywix runs, and starts the
# companion it finds beside itself.
#   install_test.sh SOURCE_DIR BUILD_DIR VERSION PROGRAM...
set -euo pipefail
source_dir=$1 build_dir=$2 version=$3
shift 3
programs=("$@")
source "$(dirname "$0")/scratch.sh"

# The files an install under `prefix` holds, sorted.
expected_files() {
  local prefix=$1 program
  {
    for program in "${programs[@]}"; do
      echo "$prefix/bin/$program"
      echo "$prefix/share/man/man1/$program.1"
    done
    echo "$prefix/share/doc/tallywix/README.md"
    echo "$prefix/share/doc/tallywix/LICENSE"
  } | sort
}

# Runs the install command `make install` runs, with the make variables given.
make_install() {
  local command
  command=$(make -s -n -C "$source_dir" install BUILD_DIR="$build_dir" "$@" | tail -n 1)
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
  done
  cmp -s "$source_dir/doc/tallywix.1" "$root$prefix/share/man/man1/tallywix.1" ||
    fail "tallywix.1 is not the one of doc/"
  local shown
  shown=$("$root$prefix/bin/tallywix" --version)
  [[ $shown == "tallywix $version" ]] || fail "tallywix --version says: $shown"
}

make_install DESTDIR="$scratch/default"
check_tree "$scratch/default" /usr/local
make_install DESTDIR="$scratch/opt" PREFIX=/opt/tallywix
check_tree "$scratch/opt" /opt/tallywix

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
