#!/usr/bin/env bash
# Builds everything and runs every test.
# Usage: bash scripts/test.sh [build-dir] [--preset NAME] [extra cmake args...]
#   build-dir defaults to build; the preset (CMakePresets.json) to default, sanitize for
#   AddressSanitizer and UBSan. The tests are always configured on, and a run in which no test
#   ran fails.
# First checks CMake, a C++17 compiler, GoogleTest, Python 3 and groff (and Ninja, used when
# present):
# as root it installs what is missing, otherwise it names the command that does. Chromium and
# pdftotext, for the browser tests, likewise, but without them it goes on and those tests skip
# (under CI=true they fail).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=prerequisites.sh
source scripts/prerequisites.sh
require_tools cmake c++ gtest python3 groff ninja
want_tools chromium pdftotext

build=build
if [ $# -gt 0 ] && [[ $1 != -* ]]; then
  build=$1
  shift
fi
preset=default
args=()
while [ $# -gt 0 ]; do
  case $1 in
    --preset=*) preset=${1#--preset=} ;;
    --preset)
      preset=${2:?test.sh: --preset needs a name}
      shift
      ;;
    *) args+=("$1") ;;
  esac
  shift
done
gen=()
if command -v ninja >/dev/null 2>&1 && [ ! -f "$build/CMakeCache.txt" ]; then gen=(-G Ninja); fi
cmake --preset "$preset" -B "$build" "${gen[@]}" -DBUILD_TESTING=ON "${args[@]}"
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)"
