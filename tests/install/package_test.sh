#!/bin/bash
# The Debian package: cpack makes it from the build into a scratch folder,
# its control fields name a maintainer with an address and the dependencies
# dpkg-shlibdeps found, lintian (where installed) finds neither an error nor
# a warning, dpkg -x unpacks it, and the unpacked tallywix runs.
#   package_test.sh BUILD_DIR VERSION PROGRAM...
set -euo pipefail
build_dir=$1 version=$2
shift 2
programs=("$@")
source "$(dirname "$0")/scratch.sh"

timeout 240 cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" \
  > "$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log" >&2; fail "cpack"; }
debs=("$scratch"/out/*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "cpack made: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == tallywix ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Maintainer) =~ ^[^\<\>@]+\ \<[^\<\>@\ ]+@[^\<\>@\ ]+\.[^\<\>@\ ]+\>$ ]] ||
  fail "Maintainer is not \"Name <address>\": $(field Maintainer)"
[[ $(field Description) == "personal-finance manager for the text terminal"* ]] ||
  fail "Description: $(field Description)"
depends=$(field Depends)
[[ $depends == *libc6* ]] || fail "Depends lacks libc6: $depends"

if command -v lintian > /dev/null; then
  # Its note on running as root goes to standard error; the findings come
  # one a line, E: for an error, W: for a warning (I: and the rest are
  # informational).
  findings=$(timeout 240 lintian "$deb" 2> /dev/null) || true
  if grep -q '^[EW]: ' <<< "$findings"; then
    echo "$findings" >&2
    fail "lintian finds errors or warnings"
  fi
fi

dpkg -x "$deb" "$scratch/root"
# Every shared library a program loads comes from a package Depends names:
# the package is the one dpkg says holds the library here. ncursesw and
# terminfo are among them, shared as Debian requires.
package_of() {
  local path owner candidate
  path=$(ldconfig -p | awk -v lib="$1" '$1 == lib { print $NF; exit }')
  [[ -n $path ]] || return 1
  path=$(readlink -f "$path")
  for candidate in "$path" "${path#/usr}" "/usr$path"; do
    owner=$(dpkg -S "$candidate" 2>/dev/null | head -n 1) || true
    [[ -n $owner ]] && { echo "${owner%%:*}"; return 0; }
  done
  return 1
}
for program in "${programs[@]}"; do
  [[ -x $scratch/root/usr/bin/$program ]] || fail "no usr/bin/$program in the package"
  [[ -f $scratch/root/usr/share/man/man1/$program.1.gz ]] || fail "no manual page of $program"
  libraries=$(readelf -d "$scratch/root/usr/bin/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  [[ $libraries == *libncursesw.so* && $libraries == *libtinfo.so* ]] ||
    fail "$program does not load ncursesw and tinfo: $libraries"
  for library in $libraries; do
    [[ $library == ld-linux* ]] && continue
    package=$(package_of "$library") || fail "$program loads $library, which no package here holds"
    [[ $depends == *"$package"* ]] || fail "$program loads $library, but Depends lacks $package: $depends"
  done
done
for doc in README.md changelog.gz copyright; do
  [[ -f $scratch/root/usr/share/doc/tallywix/$doc ]] || fail "no $doc in the package"
done
# The changelog's latest entry is of this version.
gzip -dc "$scratch/root/usr/share/doc/tallywix/changelog.gz" > "$scratch/changelog"
changelog_version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[[ $changelog_version == "$version" ]] || fail "the changelog's latest version is $changelog_version"
shown=$(timeout 30 "$scratch/root/usr/bin/tallywix" --version)
[[ $shown == "tallywix $version" ]] || fail "the unpacked tallywix --version says: $shown"
echo "$(basename "$deb"): Depends: $depends"
