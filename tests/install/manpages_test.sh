#!/bin/bash
# The manual pages render without a warning in mandoc and in groff, and each
# names every option its program's --help names and every variable of the
# environment the programs read.
#   manpages_test.sh SOURCE_DIR BUILD_DIR PROGRAM...
set -euo pipefail
source_dir=$1 build_dir=$2
shift 2
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

for page in "$source_dir"/doc/*.1; do
  lint=$(mandoc -T lint "$page" 2>&1) || true
  [[ -z $lint ]] || fail "mandoc: $lint"
  warnings=$(groff -man -ww -z "$page" 2>&1) || true
  [[ -z $warnings ]] || fail "groff: $warnings"
done

# Roff writes a minus as \-.
mentions() { grep -qF -- "${2//-/\\-}" "$1"; }

# The variables Settings.cpp reads by name, and those of the README's table.
variables=$({
  grep -o '"[A-Z][A-Z_]*"' "$source_dir/src/cli/Settings.cpp" | tr -d '"'
  grep -o '^| `[A-Z][A-Z_]*' "$source_dir/README.md" | cut -c4-
} | sort -u)
for program in "$@"; do
  page=$source_dir/doc/$program.1
  [[ -f $page ]] || { fail "no manual page for $program"; continue; }
  for option in $("$build_dir/$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    mentions "$page" "$option" || fail "$program.1 does not name $option"
  done
  for variable in $variables; do
    mentions "$page" "$variable" || fail "$program.1 does not name $variable"
  done
done
exit $failed
