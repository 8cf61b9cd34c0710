#!/bin/bash
# Whole-process timings of quarne-depth: Euler and MSW over N generated
# profiles of 4095 samples (two sources and a regional each), on one core
# and on all cores; the median wall time of R runs of each.
#   bash bench/quarne-depth.sh [build] [N=100] [R=5]
set -euo pipefail
build=${1:-build}
n=${2:-100}
reps=${3:-5}
bin=$(cd "$build" && pwd)/quarne-depth
cores=$(nproc)
dir=$(mktemp -d "${TMPDIR:-/tmp}/quarne-depth-bench-XXXXXX")
trap 'rm -rf "$dir"' EXIT
cd "$dir"
python3 - "$n" <<'PY'
import math, random, sys
random.seed(7)
for k in range(int(sys.argv[1])):
    x0, h = 20 + 160 * random.random(), 1 + 4 * random.random()
    x1, h1 = 20 + 160 * random.random(), 1 + 3 * random.random()
    with open('p%04d.mag' % k, 'w') as f:
        for i in range(4095):
            x = 0.05 * i
            w, w1 = x - x0, x - x1
            v = (800 * (0.5 * h - 0.87 * w) / (w * w + h * h)
                 + 300 * h1 * (h1 * h1 - w1 * w1) / (w1 * w1 + h1 * h1) ** 2 + 0.5 * math.sin(x / 7))
            f.write('%9.3f %7.3f %12.5f %11.1f %11.1f\n' % (x, -0.15, v, 431250 + 500 * x, 6712400 + 866 * x))
PY
printf ' $parms\n efield=50000.0, einc=65.0, edec=5.0, azmuth=30.0\n $\n' > s.prm
ls p*.mag > list.txt
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "profiles: $n of 4095 samples; cores: $cores; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for m in euler msw; do
  for j in 1 "$cores"; do
    t=$(for r in $(seq "$reps"); do
          /usr/bin/time -f %e "$bin" -q -j "$j" -c s.prm -m "$m" --files-from list.txt 2>&1 >/dev/null
        done | median)
    echo "$m  -j $j  median wall ${t} s"
  done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
