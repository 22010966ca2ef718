#!/usr/bin/env bash
# Two builds of the program (say the Linux one and the Windows one under Wine) given the same
# GiaiDau.txt and the same keystrokes must print the same bytes and write the same output.TXT.
# Usage: same_bytes_test.sh REFERENCE_PROGRAM PROGRAM EXAMPLES_DIR [EMULATOR...]
set -uo pipefail
# shellcheck source=../wine_flake.sh
source "$(dirname "${BASH_SOURCE[0]}")/../wine_flake.sh"
ref=$(realpath -- "$1") || exit 2
prog=$(realpath -- "$2") || exit 2
examples=$3
shift 3
emulator=("$@")
work=$(mktemp -d "${TMPDIR:-/tmp}/giaidau-same.XXXXXX") || exit 2
trap 'rm -rf -- "$work"' EXIT

# Keystrokes through every choice: load, list, weights, both searches (a hit and a miss),
# points twice (appended), one wrong choice. The CR LF and ^Z variant checks that typed bytes
# reach the program unchanged on both.
session() {
  local team=$1 player=$2
  printf '7\n2\n1\n2\n3\n4\n%s\n4\nKhong co doi nay\n5\n6\n%s\n5\n0\n' "$team" "$player"
}
session_crlf() {
  local team=$1 player=$2
  printf '1\r\n\x1a\r\n2\r\n4\r\n%s\r\n6\r\n%s\r\n5\r\n0\r\n' "$team" "$player"
}

failed=0
check() {
  local sample=$1 keys=$2 name=$3
  for side in ref prog; do
    rm -rf -- "$work/$side"
    mkdir "$work/$side"
    cp -- "$examples/$sample" "$work/$side/GiaiDau.txt"
  done
  (cd "$work/ref" && exec "$ref") <"$keys" >"$work/ref.stdout" 2>/dev/null
  # Under Wine, once more when Wine fails (wine_flake.sh), from the folder as it was.
  fresh() { rm -f -- "$work/prog/output.TXT" && cp -- "$examples/$sample" "$work/prog/GiaiDau.txt"; }
  (cd "$work/prog" && wine_flake_run --before fresh "$keys" "$work/prog.stdout" "$work/prog.stderr" \
    "${emulator[@]}" "$prog")
  if ! cmp -s "$work/ref.stdout" "$work/prog.stdout"; then
    echo "---- $name: standard output differs"
    cmp "$work/ref.stdout" "$work/prog.stdout"
    diff <(cat -A "$work/ref.stdout") <(cat -A "$work/prog.stdout") | head -n 20
    failed=1
  fi
  if ! cmp -s "$work/ref/output.TXT" "$work/prog/output.TXT"; then
    echo "---- $name: output.TXT differs"
    cmp "$work/ref/output.TXT" "$work/prog/output.TXT"
    failed=1
  fi
  # Both printed a listing: a pair of empty outputs would compare equal and prove nothing.
  if ! grep -q 'Hoang Anh Gia Lai' "$work/ref.stdout" || [ ! -s "$work/ref/output.TXT" ]; then
    echo "---- $name: the reference run printed no listing"
    failed=1
  fi
}

session "Hoang Anh Gia Lai" "Duong Van Loi" >"$work/keys-ascii"
session_crlf "Hoang Anh Gia Lai" "Duong Van Loi" >"$work/keys-ascii-crlf"
session "Hoang Anh Gia Lai" "Dương Văn Lợi" >"$work/keys-utf8"
session_crlf "Hoang Anh Gia Lai" "Dương Văn Lợi" >"$work/keys-utf8-crlf"
check GiaiDau.txt "$work/keys-ascii" "GiaiDau.txt"
check GiaiDau.txt "$work/keys-ascii-crlf" "GiaiDau.txt, CR LF keystrokes"
check GiaiDau-utf8.txt "$work/keys-utf8" "GiaiDau-utf8.txt"
check GiaiDau-utf8.txt "$work/keys-utf8-crlf" "GiaiDau-utf8.txt, CR LF keystrokes"

if [ "$failed" -ne 0 ]; then
  echo "same bytes: FAILED"
  exit 1
fi
echo "same bytes: ok"
