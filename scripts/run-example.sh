#!/bin/bash
# Installs, builds and starts Quarne on the bundled example data.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" build
cd "$root/examples"
exec "$root/build/Quarne" "$root/examples" 10
