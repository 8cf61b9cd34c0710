#!/bin/sh
# install.sh CMAKE BUILD TCLSH SCENARIO RUN: installs BUILD into a fresh
# prefix and runs the scenario on the installed Quarne (RUN provides Xvfb).
cmake=$1 build=$2 tclsh=$3 scenario=$4 run=$5
prefix=$(mktemp -d "${TMPDIR:-/tmp}/quarne-install-XXXXXX") || exit 1
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; exit 1; }
rm -f "$prefix.log"
sh "$run" "$tclsh" "$scenario" "$prefix/bin/Quarne" "$prefix"
