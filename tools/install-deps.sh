#!/bin/sh
# Makes sure the Debian packages the build and the tests need are installed
# ("fuzz": those of the fuzzers and the sanitizer build, clang and its
# libFuzzer, as well).
# As root it installs what is missing; otherwise it prints the one line to run.
set -e
# libxml2-utils and librsvg2-bin check the SVG pictures; hledger and ledger
# judge the export and the import's rules files; dpkg-dev and file make the
# Debian package, which lintian checks; mandoc and groff check the manual
# pages; libre2-dev matches the patterns of rules files; tzdata gives the
# time zones the import's tests run in.
packages="cmake g++ make pkg-config libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev libre2-dev tmux tzdata
  libxml2-utils librsvg2-bin hledger ledger dpkg-dev file lintian mandoc groff"
[ "$1" = fuzz ] && packages="$packages clang libclang-rt-dev"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ]; then
  echo "installing:$missing"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
else
  echo "missing packages:$missing"
  echo "run: sudo apt-get install -y$missing"
  exit 1
fi
