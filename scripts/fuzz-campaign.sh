#!/bin/bash
# A long fuzzing campaign: every libFuzzer target of tests/fuzz/ at once,
# each on its own core for the given time, from its seed corpus and
# regression inputs; then one line per target with the executions, the
# coverage reached and the findings. Inputs that crash or hang a target are
# left in build-fuzz/campaign/<target>/; copy each into
# tests/fuzz/regressions/<target>/ once it is fixed.
#   bash scripts/fuzz-campaign.sh [seconds per target, default 600]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds=${1:-600}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" build-fuzz -DQUARNE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_COMPILER=clang -DQUARNE_BENCH=OFF
out="$root/build-fuzz/campaign"
mkdir -p "$out"
targets=()
for t in "$root"/build-fuzz/tests/fuzz/fuzz_*; do
  [ -x "$t" ] || continue
  name=$(basename "$t"); name=${name#fuzz_}
  targets+=("$name")
  mkdir -p "$out/$name/corpus"
  ( cd "$out/$name" &&
    "$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 corpus "$root/tests/fuzz/corpus/$name" \
      "$root/tests/fuzz/regressions/$name" > log.txt 2>&1 || true ) &
done
wait
printf '%-10s %14s %10s %10s %8s %9s\n' target executions "exec/s" coverage corpus findings
for name in "${targets[@]}"; do
  log="$out/$name/log.txt"
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo "?")
  corp=$(ls "$out/$name/corpus" | wc -l)
  found=$(ls "$out/$name" | grep -c -E '^(crash|timeout|oom|leak)-' || true)
  printf '%-10s %14s %10s %10s %8s %9s\n' "$name" "$execs" "$rate" "$cov" "$corp" "$found"
done
