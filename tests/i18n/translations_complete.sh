#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every language we ship translates every text the code shows today: lupdate
# brings copies of the .ts files up to date with the sources, and no entry of
# any may then be new, unfinished or left over from a text that is gone.
#
# usage: translations_complete.sh LUPDATE PROJECT-DESCRIPTION PROJECT-WRITER TS-FILE...
# (the lupdate project as CMake describes it, and Qt's script that writes it
# out for lupdate)
set -uo pipefail
lupdate=$1 description=$2 writer=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
project="$work/project.json"
cmake -DIN_FILE="$description" -DOUT_FILE="$project" -P "$writer" || exit 1
copies=()
for ts in "$@"; do
  cp "$ts" "$work/" || exit 1
  copies+=("$work/$(basename "$ts")")
done
"$lupdate" -project "$project" -no-obsolete -locations none -ts "${copies[@]}" >"$work/lupdate.log" 2>&1 ||
  { cat "$work/lupdate.log"; exit 1; }
status=0
for copy in "${copies[@]}"; do
  unfinished=$(grep -c 'type="unfinished"' "$copy")
  if ((unfinished > 0)); then
    echo "FAIL: $(basename "$copy") leaves $unfinished text(s) untranslated:"
    grep -B1 'type="unfinished"' "$copy" | sed -n 's/.*<source>\(.*\)<\/source>.*/  \1/p'
    status=1
  fi
done
((status == 0)) && echo "PASS: ${#copies[@]} languages translate every text"
exit $status
