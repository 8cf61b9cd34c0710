#!/bin/bash
# Installs what Quarne needs to build, run and be tested on Debian 12.
set -euo pipefail
pkgs=(g++ cmake make tcl8.6-dev tk8.6-dev libgtest-dev googletest libbenchmark-dev
      xvfb xauth x11-utils gfortran ghostscript clang libclang-rt-14-dev desktop-file-utils)
missing=()
for p in "${pkgs[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
