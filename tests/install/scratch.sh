# Sourced by the install tests: a scratch folder removed at the end, and the
# one way to fail.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
