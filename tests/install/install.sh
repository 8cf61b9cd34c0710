#!/bin/sh
# install.sh CMAKE BUILD TCLSH SCENARIO RUN: installs BUILD into a fresh
# prefix and runs the scenario on the installed Quarne (RUN provides Xvfb).
cmake=$1 build=$2 tclsh=$3 scenario=$4 run=$5
prefix=$(mktemp -d "${TMPDIR:-/tmp}/quarne-install-XXXXXX") || exit 1
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; exit 1; }
rm -f "$prefix.log"
# The command-line depth runner and its manual page are installed beside it,
# and the installed runner works on the installed examples.
[ -f "$prefix/share/man/man1/quarne-depth.1" ] || { echo "no installed quarne-depth.1"; exit 1; }
ex="$prefix/share/quarne/examples"
"$prefix/bin/quarne-depth" -q -c "$ex/quarne.prm" -m euler "$ex/magnetic.mag" | grep -q '   euler     mag' ||
  { echo "the installed quarne-depth gave no Euler record"; exit 1; }
sh "$run" "$tclsh" "$scenario" "$prefix/bin/Quarne" "$prefix"
