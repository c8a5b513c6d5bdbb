#!/bin/bash
# The layer check on copies of src/ with one include planted in each: every
# upward include fails it, naming the file; the allowed edges keep it passing.
#   tests/tools/check-layers_test.sh [SRC_DIR]
set -u
here=$(dirname "$0")
check=$(realpath "$here/../../tools/check-layers.sh")
src=$(realpath "${1:-$here/../../src}")

# expect  file of src/ (made when missing)  included path
CASES='
pass  -                          -
fail  text/Cp437.cpp             console/Console.h
fail  text/Cp437.cpp             store/Disk.h
fail  text/Cp437.cpp             Session.h
fail  text/Cp437.cpp             Missing.h
fail  console/Clock.cpp          store/Disk.h
fail  console/Clock.cpp          records/Records.h
fail  records/Records.cpp        store/Disk.h
fail  store/Disk.cpp             console/Console.h
fail  store/Disk.cpp             forms/FieldTable.h
fail  console/Clock.cpp          kit/Frame.h
fail  forms/FieldEditor.cpp      kit/Frame.h
fail  kit/Frame.cpp              shell/Menus.h
fail  kit/Frame.cpp              ../shell/Menus.h
fail  kit/Frame.cpp              cli/Home.h
fail  Session.h                  checking/Entry.h
fail  Session.h                  kit/Frame.h
fail  utilities/OwnerName.cpp    checking/Entry.h
fail  checking/Entry.cpp         shell/Menus.h
fail  shell/MainMenu.cpp         utilities/Utilities.h
fail  checking/Entry.cpp         utilities/Pack.h
fail  checking/PayBills.cpp      utilities/Utilities.h
fail  reports/Report.cpp         invest/Invest.h
fail  reports/Report.cpp         utilities/Utilities.h
fail  shell/Dispatcher.cpp       cli/Home.h
fail  extra/Extra.cpp            text/Cp437.h
fail  forecast/Projection.cpp    kit/Frame.h
fail  reconcile/Reconcile.cpp    kit/Frame.h
fail  reconcile/Reconcile.cpp    import/Statement.h
pass  import/ImportPlan.cpp      reconcile/ImportRecord.h
fail  budget/Budget.cpp          kit/Frame.h
fail  budget/Budget.cpp          Session.h
fail  budget/Budget.cpp          export/Export.h
pass  shell/Dispatcher.cpp       reports/Report.h
pass  checking/PayBills.cpp      utilities/Pack.h
pass  checking/PayBills.cpp      checking/Entry.h
pass  invest/InvestReport.cpp    reports/Report.h
pass  kit/Frame.cpp              Session.h
pass  kit/Frame.cpp              forms/FieldEditor.h
pass  forms/FieldEditor.cpp      store/Disk.h
pass  store/Disk.cpp             records/Records.h
pass  Session.h                  forms/EditorState.h
pass  cli/main.cpp               utilities/Utilities.h
pass  kit/Names.cpp              Frame.h
pass  text/Cp437.cpp             <string>
pass  budget/Budget.cpp          store/DataFiles.h
pass  companion/Menu.cpp         budget/Budget.h
pass  export/Export.cpp          budget/Budget.h
'
# Files of rooms still to come, so that the cases can include them.
FUTURE="utilities/Pack.h reports/Report.h invest/Invest.h"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Runs one case in its own copy; prints what went wrong, if anything.
run_case() {
  local n=$1 expect=$2 file=$3 included=$4 tree="$scratch/$1" out
  cp -r "$src" "$tree"
  for f in $FUTURE; do
    mkdir -p "$(dirname "$tree/$f")"
    touch "$tree/$f"
  done
  if [[ $file != - ]]; then
    mkdir -p "$(dirname "$tree/$file")"
    if [[ $included == \<* ]]; then
      echo "#include $included" >>"$tree/$file"
    else
      echo "#include \"$included\"" >>"$tree/$file"
    fi
  fi
  out=$("$check" "$tree" 2>&1)
  local status=$?
  case $expect in
    pass) [[ $status == 0 ]] || echo "case $n ($file includes $included): failed: $out" ;;
    fail)
      if [[ $status != 1 ]]; then
        echo "case $n ($file includes $included): exit $status, not 1: $out"
      elif ! grep -q "^src/$file" <<<"$out"; then
        echo "case $n ($file includes $included): the failure does not name the file: $out"
      fi
      ;;
  esac
}

n=0
while read -r expect file included; do
  [[ -z $expect ]] && continue
  n=$((n + 1))
  run_case "$n" "$expect" "$file" "$included" >"$scratch/$n.out" &
done <<<"$CASES"
wait

failed=0
for ((i = 1; i <= n; i++)); do
  if [[ -s $scratch/$i.out ]]; then
    cat "$scratch/$i.out"
    failed=1
  fi
done
[[ $failed == 0 ]] && echo "$n cases passed"
exit $failed
