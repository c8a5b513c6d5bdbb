#!/bin/bash
# Keeps the layers of src/: fails when a file includes a room above its own.
#   tools/check-layers.sh [SRC_DIR]     (default: the src/ beside tools/)
# Prints each include that breaks the tables below and exits 1; exits 0 when
# every include keeps them.
set -f  # the tables hold path patterns, never expanded against the disk

# Layers, lowest first: base (text/, then console/ and records/, which know
# nothing of each other, and store/ on records/), the screen kit (forms/, kit/ and the shared state
# beside Session.h), the programs, and cli/ on top.
BASE="text console records store"
KIT="$BASE state forms kit"

# Each room and what its files may include. A word without "/" is a whole
# room ("state" is the headers in src/ itself: Session.h and the state structs
# beside it); a word with "/" is a pattern of single files.
ROOMS="
text       text
console    text console
records    text records
store      text records store
forms      $BASE state forms
kit        $KIT
state      $BASE state forms/*State.h forms/FieldTable.h kit/*State.h
shell      $KIT shell
checking   $KIT checking
reports    $KIT reports
invest     $KIT invest reports
utilities  $KIT utilities
companion  $KIT companion export import forecast reconcile budget history
import     $KIT import reconcile
export     $KIT export budget
forecast   text records store forecast
reconcile  $BASE reconcile
budget     $BASE budget
history    $BASE history
cli        $KIT shell checking reports invest utilities companion import export forecast reconcile budget history cli
"

# The direct calls between programs: files (patterns) that may include more
# than their room's row. The dispatcher runs every program; pay bills (in the
# checking room beside the entry form it drives) starts the pack.
EDGES="
shell/Dispatcher.cpp  checking reports invest utilities companion
checking/PayBills*    utilities/*Pack*.h
"

src=${1:-$(dirname "$0")/../src}
if [[ ! -d $src ]]; then
  echo "check-layers: no directory $src" >&2
  exit 2
fi
src=$(realpath "$src")

# The room of a path relative to src/, into variable `$2`.
room_of() {
  if [[ $1 == */* ]]; then printf -v "$2" %s "${1%%/*}"; else printf -v "$2" %s state; fi
}

# Whether `$1` (an included path relative to src/) matches one of the words
# `$2...`.
matches() {
  local included=$1 word room
  room_of "$included" room
  shift
  for word in "$@"; do
    if [[ $word == */* ]]; then
      # shellcheck disable=SC2053  # the word is a pattern
      [[ $included == $word ]] && return 0
    else
      [[ $room == "$word" ]] && return 0
    fi
  done
  return 1
}

# Into `row`: the words of the first row of table `$1` whose first word
# matches `$2` (as a room name, or as a pattern of files when it holds "/").
row_of() {
  local table=$1 file=$2 key rest room
  room_of "$file" room
  row=""
  while read -r key rest; do
    [[ -z $key ]] && continue
    # shellcheck disable=SC2053  # the key is a pattern
    if [[ $key == */* && $file == $key ]] || [[ $key != */* && $key == "$room" ]]; then
      row=$rest
      return 0
    fi
  done <<<"$table"
  return 1
}

# Into `included`: the included file relative to src/, looked for beside the
# including file first, then from src/ ("" when it is no file of src/).
resolve() {
  local dir=$1 name=$2 path part inside
  included=""
  for path in "$dir/$name" "$name"; do
    [[ -f $src/$path ]] || continue
    # Folds "a/./b" and "a/../b"; a path that climbs out of src/ is none of its files.
    local -a parts=() kept=()
    IFS=/ read -ra parts <<<"$path"
    inside=1
    for part in "${parts[@]}"; do
      case $part in
        . | "") ;;
        ..) if [[ ${#kept[@]} -gt 0 ]]; then unset 'kept[-1]'; else inside=0; fi ;;
        *) kept+=("$part") ;;
      esac
    done
    [[ $inside == 1 ]] || continue
    for part in "${kept[@]}"; do included+=${included:+/}$part; done
    return
  done
}

status=0
fail() {
  echo "$1"
  status=1
}

while IFS= read -r -d '' path; do
  file=${path#"$src"/}
  dir=.
  [[ $file == */* ]] && dir=${file%/*}
  room_of "$file" room
  if ! row_of "$ROOMS" "$file"; then
    fail "src/$file: the room $room has no row in the layer table"
    continue
  fi
  allowed=$row
  row_of "$EDGES" "$file"
  edges=$row
  while IFS=: read -r line text; do
    [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]*) ]] || continue
    name=${BASH_REMATCH[2]}
    resolve "$dir" "$name"
    if [[ -z $included ]]; then
      # Angle brackets name system headers; quotes name files of src/.
      [[ ${BASH_REMATCH[1]} == '"' ]] && fail "src/$file:$line: \"$name\" is no file of src/"
      continue
    fi
    # shellcheck disable=SC2086  # the rows are lists of words
    matches "$included" $allowed $edges && continue
    included_room=""
    room_of "$included" included_room
    fail "src/$file:$line: $room may not include $included (room $included_room)"
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$path")
done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

exit $status
