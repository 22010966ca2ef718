#!/usr/bin/env bash
# Builds the program alone (the preset release: no tests, so CMake and a C++17 compiler are
# enough) in build-try, then starts it in a scratch working folder holding a copy of a tournament
# file, so the repo stays clean.
# Usage: bash scripts/try.sh [GiaiDau.txt]   (default: examples/GiaiDau.txt)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
sample=${1:-$repo/examples/GiaiDau.txt}
if [ ! -f "$sample" ] && [ -f "$repo/$sample" ]; then sample=$repo/$sample; fi
if [ ! -f "$sample" ]; then
  echo "try.sh: no file $sample" >&2
  exit 1
fi
sample=$(realpath -- "$sample")

# shellcheck source=prerequisites.sh
source "$repo/scripts/prerequisites.sh"
require_tools cmake c++

build=$repo/build-try
gen=()
if command -v ninja >/dev/null 2>&1 && [ ! -f "$build/CMakeCache.txt" ]; then gen=(-G Ninja); fi
echo "Building the program in $build ..."
if ! log=$(cd "$repo" && cmake --preset release -B "$build" "${gen[@]}" 2>&1 &&
  cmake --build "$build" --target giaidau 2>&1); then
  printf '%s\n' "$log" >&2
  echo "try.sh: the build failed (messages above)." >&2
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/giaidau.XXXXXX")
cp -- "$sample" "$work/GiaiDau.txt"
echo "Program:        $build/giaidau"
echo "Working folder: $work"
echo "                (GiaiDau.txt there is a copy of $sample; output.TXT is written there)"
cd "$work"
status=0
"$build/giaidau" || status=$?
echo "The working folder $work keeps GiaiDau.txt and output.TXT."
exit "$status"
