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
xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -j"$(nproc)" --timeout 300
