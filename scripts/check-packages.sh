#!/usr/bin/env bash
# Builds the packages and looks at what a user gets: the .tar.gz and the .deb from a Linux build,
# the win64 zip from the Windows cross build. Each must hold exactly the program, the README, the
# guide in Vietnamese, the examples (and, but in the zip, the manual page; in the zip the ASCII
# sample, the guide in Windows form and the three launchers beside the .exe);
# the .deb's program, unpacked without installing it, and the zip's giaidau.exe under Wine must
# each load the shipped sample with no warning.
# Usage: bash scripts/check-packages.sh [linux-build] [windows-build]
#   (default build-release and build-win; the Windows one as scripts/test-windows.sh leaves it)
set -euo pipefail
cd "$(dirname "$0")/.."
linux_build=${1:-build-release}
win_build=$(cd "${2:-build-win}" && pwd)
# shellcheck source=wine-env.sh
source scripts/wine-env.sh

work=$(mktemp -d "${TMPDIR:-/tmp}/giaidau-packages.XXXXXX")
trap 'wine_stop; rm -rf -- "$work"' EXIT
fail() {
  echo "check-packages: $*" >&2
  exit 1
}

# Builds the packages of a build folder; keeps CPack's report in $work/$2.log.
package() {
  cmake --build "$1" --target package >"$work/$2.log" 2>&1 || {
    cat "$work/$2.log" >&2
    fail "cmake --build $1 --target package failed"
  }
}

# The path of the package that $work/$1.log reports, whose name ends in $2.
generated() {
  sed -nE "s/^CPack: - package: (.*$2) generated\.$/\1/p" "$work/$1.log"
}

# The files of a package against the expected ones, both sorted, each under its prefix.
same_files() {
  local what=$1 actual=$2 expected=$3
  if ! diff <(sort <<<"$expected") <(sort <<<"$actual") >"$work/diff"; then
    cat "$work/diff" >&2
    fail "$what: not the expected files (< missing, > not expected)"
  fi
  echo "check-packages: $what holds the $(wc -l <<<"$actual") expected files"
}

# Runs a program (with its emulator, if any) in a folder holding GiaiDau.txt: choice 1, then 0.
# The load must succeed, with nothing on standard error.
loads_sample() {
  local what=$1 dir=$2
  shift 2
  (cd "$dir" && printf '1\n0\n' | "$@" >"$work/out" 2>"$work/err") || fail "$what: exit status $?"
  grep -q "^Nhap lua chon: Da thuc hien doc thong tin doi bong va tran dau tu file GiaiDau.txt thanh cong$" \
    "$work/out" || { cat "$work/out" >&2; fail "$what: no success line for the sample"; }
  [ ! -s "$work/err" ] || { cat "$work/err" >&2; fail "$what: wrote on standard error"; }
  echo "check-packages: $what loads the shipped sample"
}

examples=$(cd examples && find . -type f | sed 's|^\./||')
linux_files=$(
  printf '%s\n' bin/giaidau share/doc/giaidau/README.md share/doc/giaidau/HUONG-DAN.txt \
    share/man/man1/giaidau.1.gz
  sed 's|^|share/doc/giaidau/examples/|' <<<"$examples"
)

# Linux: the .tar.gz and the .deb, from one build, configured as the release one where it is not.
if [ ! -f "$linux_build/CMakeCache.txt" ]; then
  gen=()
  if command -v ninja >/dev/null 2>&1; then gen=(-G Ninja); fi
  cmake --preset release -B "$linux_build" "${gen[@]}" >"$work/configure.log" 2>&1 || {
    cat "$work/configure.log" >&2
    fail "cmake --preset release -B $linux_build failed"
  }
fi
package "$linux_build" linux
tgz=$(generated linux '\.tar\.gz')
deb=$(generated linux '\.deb')
[ -f "$tgz" ] && [ -f "$deb" ] || fail "$linux_build made no .tar.gz or no .deb"
top=$(basename "$tgz" .tar.gz)
same_files "$(basename "$tgz")" "$(tar -tzf "$tgz" | grep -v '/$')" "$(sed "s|^|$top/|" <<<"$linux_files")"
same_files "$(basename "$deb")" "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}')" \
  "$(sed 's|^|./usr/|' <<<"$linux_files")"
[ "$(dpkg-deb -f "$deb" Package)" = giaidau ] || fail "$(basename "$deb"): not the package giaidau"
echo "check-packages: $(basename "$deb") depends on: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -x "$deb" "$work/deb"
cmp -s "$work/deb/usr/share/doc/giaidau/HUONG-DAN.txt" doc/HUONG-DAN.txt ||
  fail "the .deb's HUONG-DAN.txt is not doc/HUONG-DAN.txt"
mkdir "$work/deb-run"
cp "$work/deb/usr/share/doc/giaidau/examples/GiaiDau.txt" "$work/deb-run/"
loads_sample "the .deb's usr/bin/giaidau" "$work/deb-run" "$work/deb/usr/bin/giaidau"

# Windows: the zip, from the cross build, its program under Wine in the folder it unpacks into.
package "$win_build" windows
zip=$(generated windows '-win64\.zip')
[ -f "$zip" ] || fail "$win_build made no -win64.zip"
top=$(basename "$zip" .zip)
zip_files=$(
  printf '%s\n' giaidau.exe GiaiDau.txt README.md HUONG-DAN.txt "Kiem tra GiaiDau.cmd" "Bang xep hang.cmd" \
    "Nhap ket qua.cmd"
  sed 's|^|examples/|' <<<"$examples"
)
same_files "$(basename "$zip")" "$(unzip -Z1 "$zip" | grep -v '/$')" "$(sed "s|^|$top/|" <<<"$zip_files")"
unzip -q "$zip" -d "$work/zip"
cmp -s "$work/zip/$top/GiaiDau.txt" examples/GiaiDau.txt || fail "the zip's GiaiDau.txt is not the sample"
# The guide and the launchers in Windows form: the source's lines with CR LF, the guide after a
# UTF-8 byte order mark (cmd would run a byte order mark as part of a command).
windows_form() {
  local source=$1 packed=$2 bom=$3
  { printf '%s' "$bom" && sed 's/$/\r/' "$source"; } >"$work/windows-form"
  cmp -s "$work/windows-form" "$packed" ||
    fail "the zip's $(basename "$packed") is not $source with CR LF${bom:+ after a byte order mark}"
}
windows_form doc/HUONG-DAN.txt "$work/zip/$top/HUONG-DAN.txt" $'\xEF\xBB\xBF'
for launcher in "Kiem tra GiaiDau.cmd" "Bang xep hang.cmd" "Nhap ket qua.cmd"; do
  windows_form "windows/$launcher" "$work/zip/$top/$launcher" ""
done
echo "check-packages: the zip's folder $top holds: $(ls -p "$work/zip/$top" | sed 's/.*/"&"/' | paste -sd ' ')"
echo "check-packages: the zip's HUONG-DAN.txt has a UTF-8 byte order mark and CR LF line ends, its launchers CR LF"
wine_start "$win_build"
loads_sample "the zip's giaidau.exe under Wine" "$work/zip/$top" wine giaidau.exe
