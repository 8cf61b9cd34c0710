#!/bin/bash
# Regenerates docs/depth-accuracy.md: runs every depth accuracy test (the
# GoogleTest cases named *Accuracy*) with QUARNE_ACCURACY_OUT set, and turns
# the rows they report into one table per method. $1: the build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QUARNE_ACCURACY_OUT="$out" "$build/tests/depth/test_depth" \
  --gtest_filter='*Accuracy*' >/dev/null
mkdir -p "$root/docs"
doc="$root/docs/depth-accuracy.md"
{
  echo "# Depth methods against analytic sources"
  echo
  echo "Written by \`bash scripts/depth-accuracy.sh\` from the accuracy tests of"
  echo "\`tests/depth/\`: each row is one analytic case the tests compute themselves,"
  echo "with the true source and the solution the method's button found for it"
  echo "(position and depth below datum in km, dip in degrees, - where the method"
  echo "gives none). The tests assert the tolerances; this table shows the figures."
  for f in $(ls "$out"/*.tsv | sort); do
    m=$(basename "$f" .tsv)
    echo
    echo "## $m"
    echo
    echo "| source | x true | x found | depth true | depth found | dip true | dip found | tag |"
    echo "|---|---|---|---|---|---|---|---|"
    awk -F'\t' '{printf "| %s | %s | %s | %s | %s | %s | %s | `%s` |\n", $2,$3,$4,$5,$6,$7,$8,$9}' "$f"
  done
} > "$doc"
echo "wrote $doc"
