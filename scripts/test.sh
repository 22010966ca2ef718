#!/usr/bin/env bash
# Builds everything and runs every test. Usage: bash scripts/test.sh [build-dir] [extra cmake args...]
# First checks CMake, a C++17 compiler, GoogleTest and Python 3 (and Ninja, used when present):
# as root it installs what is missing, otherwise it names the command that does.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=prerequisites.sh
source scripts/prerequisites.sh
require_tools cmake c++ gtest python3 ninja

build=${1:-build}
shift || true
gen=()
if command -v ninja >/dev/null 2>&1; then gen=(-G Ninja); fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" "${gen[@]}" "$@"
else
  cmake -S . -B "$build" "$@"
fi
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
