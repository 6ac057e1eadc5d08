#!/usr/bin/env bash
# The installed layout runs from any working directory: installs the build into a fresh prefix
# and runs each program from there, in /.
#   install_test.sh CMAKE BUILD_DIR PREFIX
set -euo pipefail
cmake=$1
build=$2
prefix=$3

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
cd /
expect() {
  local wanted=$1; shift
  local out
  out=$("$@" 2>&1) || { echo "failed: $*"; echo "$out"; exit 1; }
  grep -q "$wanted" <<<"$out" || { echo "no \"$wanted\" from: $*"; echo "$out"; exit 1; }
}
expect "ran 60 frames; record saved" "$prefix/bin/game" --headless --frames 60 --data-dir "$prefix/data"
expect "presses reached their handlers" "$prefix/bin/sdk_demo" --headless --press-all --frames 1
expect "after: 6 objects" "$prefix/bin/slicer_demo" --headless --stroke 40,480,500,480
echo "the programs run from $prefix"
