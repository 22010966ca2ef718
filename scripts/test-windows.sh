#!/usr/bin/env bash
# Builds the Windows program with MinGW-w64 and runs every test under Wine: unit tests,
# transcript cases, the command line, and the same-bytes comparison with the Linux build.
# Usage: bash scripts/test-windows.sh [build-dir] [extra cmake args...]     (default build-win)
# The Linux build it compares against is GIAIDAU_LINUX_BUILD (default build), built if needed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-win}
shift || true
linux_build=${GIAIDAU_LINUX_BUILD:-build}
started=$SECONDS

# Prerequisites: Debian's packages, installed here when we may.
packages=(cmake g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64 googletest)
missing=()
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 || missing+=(g++-mingw-w64-x86-64-posix)
[ -f /usr/share/mingw-w64/include/windows.h ] || missing+=(mingw-w64-x86-64-dev)
command -v wine >/dev/null 2>&1 || missing+=(wine)
[ -x /usr/lib/wine/wine64 ] || command -v wine64 >/dev/null 2>&1 || missing+=(wine64)
[ -f /usr/src/googletest/CMakeLists.txt ] || missing+=(googletest)
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "test-windows: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y --no-install-recommends "${missing[@]}" ||
      { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; }
  else
    echo "test-windows: missing ${missing[*]}. Install them with:" >&2
    echo "  sudo apt-get install -y ${packages[*]}" >&2
    exit 1
  fi
fi

mkdir -p "$build"
build=$(cd "$build" && pwd)
gen=()
if command -v ninja >/dev/null 2>&1; then gen=(-G Ninja); fi
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
# shellcheck source=wine-env.sh
source scripts/wine-env.sh
trap wine_stop EXIT

# GoogleTest for Windows from Debian's sources, once per build folder.
gtest_dir=$build/googletest-install/lib/cmake/GTest
if [ ! -f "$gtest_dir/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$build/googletest" "${gen[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF \
    -DCMAKE_INSTALL_PREFIX="$build/googletest-install" >/dev/null
  cmake --build "$build/googletest" -j "$(nproc)"
  cmake --install "$build/googletest" >/dev/null
fi

# The Linux program the Windows one is compared with.
if [ ! -f "$linux_build/CMakeCache.txt" ]; then
  cmake --preset default -B "$linux_build" "${gen[@]}" >/dev/null
fi
cmake --build "$linux_build" --target giaidau -j "$(nproc)"

# Wine keeps everything in the build folder; one server stays up for the whole run.
wine_start "$build"
echo "test-windows: Wine ready after $((SECONDS - started)) s"

cmake --preset windows -B "$build" "${gen[@]}" -DGIAIDAU_WERROR=ON \
  -DGTest_DIR="$gtest_dir" -DGIAIDAU_REFERENCE_PROGRAM="$(cd "$linux_build" && pwd)/giaidau" "$@"
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)"
echo "test-windows: done in $((SECONDS - started)) s"
