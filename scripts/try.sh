#!/usr/bin/env bash
# Builds the program and starts it on the shipped sample in a scratch folder, so the repo stays clean.
# Usage: bash scripts/try.sh [sample file]   (default: examples/GiaiDau.txt)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
sample=${1:-examples/GiaiDau.txt}
gen=()
if command -v ninja >/dev/null 2>&1 && [ ! -f build/CMakeCache.txt ]; then gen=(-G Ninja); fi
cmake -S . -B build "${gen[@]}" >/dev/null
cmake --build build --target giaidau >/dev/null
work=$(mktemp -d "${TMPDIR:-/tmp}/giaidau.XXXXXX")
cp "$sample" "$work/GiaiDau.txt"
echo "Working folder: $work (output.TXT is written there)"
cd "$work"
exec "$repo/build/giaidau"
