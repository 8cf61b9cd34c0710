#!/bin/bash
# Installs, builds and runs every test (unit and end-to-end, under Xvfb).
# With a folder name as $1 it builds there instead, passing the rest to CMake.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
dir=${1:-build}
shift || true
"$root/scripts/build.sh" "$dir" "$@"
cd "$root/$dir"
# Sanitizer builds: leaks inside the font library (Tk never finalises it) are not ours.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -j"$(nproc)" --timeout 300
