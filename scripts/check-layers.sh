#!/bin/bash
# The folders are libraries in link order (the folder list of the top-level
# CMakeLists.txt, bottom-up). A source file may include headers of its own
# folder and of folders below it, never of a folder above it. Tests in
# tests/<folder>/ follow their folder's rule (and may use tests/support/).
# Prints each upward include and exits 1 if there is one.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"
# The folder list: the words between "foreach(folder" and ")" in CMakeLists.txt.
order=$(sed -n '/^foreach(folder/,/)/p' CMakeLists.txt | tr '() ' '\n\n\n' |
        grep -v -e '^foreach$' -e '^folder$' -e '^$' |
        grep -v '^endforeach' || true)
declare -A rank
i=0
for f in $order; do rank[$f]=$i; i=$((i + 1)); done
[ "$i" -gt 0 ] || { echo "check-layers: no folder list found in CMakeLists.txt"; exit 1; }
bad=0
while IFS= read -r file; do
  case "$file" in
    tests/*) folder=$(echo "$file" | cut -d/ -f2) ;;
    *) folder=${file%%/*} ;;
  esac
  [ -n "${rank[$folder]+x}" ] || continue
  while IFS=: read -r line inc; do
    target=${inc%%/*}
    [ -n "${rank[$target]+x}" ] || continue
    if [ "${rank[$target]}" -gt "${rank[$folder]}" ]; then
      echo "$file:$line: $folder/ includes $inc, from $target/ above it"
      bad=1
    fi
  done < <(grep -n -o -E '^#include "[^"]+"' "$file" | sed -E 's/#include "([^"]+)"/\1/')
done < <(find $order tests -name '*.cpp' -o -name '*.h' 2>/dev/null)
if [ "$bad" -ne 0 ]; then
  echo "check-layers: upward includes found (folder order: $(echo $order))"
  exit 1
fi
echo "check-layers: $(echo $order | wc -w) folders, no upward include"
