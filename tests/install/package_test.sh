#!/bin/bash
# The Debian package: cpack makes it from the build into a scratch folder,
# its control fields name the dependencies dpkg-shlibdeps found, dpkg -x
# unpacks it, and the unpacked tallywix runs.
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
[[ -n $(field Maintainer) ]] || fail "no Maintainer"
[[ $(field Description) == "personal-finance manager for the text terminal"* ]] ||
  fail "Description: $(field Description)"
depends=$(field Depends)
for library in libc6 libncursesw6; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

dpkg -x "$deb" "$scratch/root"
for program in "${programs[@]}"; do
  [[ -x $scratch/root/usr/bin/$program ]] || fail "no usr/bin/$program in the package"
  [[ -f $scratch/root/usr/share/man/man1/$program.1 ]] || fail "no manual page of $program"
done
for doc in README.md LICENSE; do
  [[ -f $scratch/root/usr/share/doc/tallywix/$doc ]] || fail "no $doc in the package"
done
shown=$(timeout 30 "$scratch/root/usr/bin/tallywix" --version)
[[ $shown == "tallywix $version" ]] || fail "the unpacked tallywix --version says: $shown"
echo "$(basename "$deb"): Depends: $depends"
