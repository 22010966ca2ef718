#!/usr/bin/env bash
# A season longer than the menu takes: the modes read it, choice 1 refuses it as ever, --check
# says which of the two it fits, and past the modes' own capacity it is refused. Expected texts
# are worked out by hand.
# Usage: long_season_test.sh PROGRAM [EMULATOR...]
set -uo pipefail
prog=$(realpath -- "$1") || exit 2
shift
run=("$@" "$prog")
out=$(mktemp -d "${TMPDIR:-/tmp}/giaidau-season.XXXXXX") || exit 2
trap 'rm -rf -- "$out"' EXIT
failed=0
fail() {
  echo "---- $*"
  failed=1
}
mkdir "$out/w" || exit 2
run_with() {
  (cd "$out/w" && exec "${run[@]}" "$@") </dev/null >"$out/stdout" 2>"$out/stderr"
  last=$?
}
# The last run's exit status $2 and standard output $3 exactly.
expect() {
  [ "$last" -eq "$2" ] || fail "$1: exit status $last, expected $2; standard error: $(cat "$out/stderr")"
  printf '%s' "$3" >"$out/expected"
  cmp -s "$out/expected" "$out/stdout" || fail "$1: standard output $(diff "$out/expected" "$out/stdout")"
}

# A season of 150 matches between two teams: past the menu's 100, within the modes' 10,000.
{
  printf '2\nDoi A#X#Y\n0\nDoi B#X#Y\n0\n150\n'
  for ((i = 0; i < 150; i++)); do printf '01/01/24#San#Doi A#Doi B#%d#0\n' $((i % 2)); done
} >"$out/w/GiaiDau.txt"
run_with --standings
expect "a season past the menu's capacity" 0 '======= BANG XEP HANG CAC DOI BONG =======
+----+------------+----+-----+---+----+---------+--------+-------+----+
|HANG|TEN DOI BONG|TRAN|THANG|HOA|THUA|BAN THANG|BAN THUA|HIEU SO|DIEM|
+----+------------+----+-----+---+----+---------+--------+-------+----+
|1   |Doi A       |150 |75   |75 |0   |75       |0       |+75    |300 |
+----+------------+----+-----+---+----+---------+--------+-------+----+
|2   |Doi B       |150 |0    |75 |75  |0        |75      |-75    |75  |
+----+------------+----+-----+---+----+---------+--------+-------+----+
'
run_with --check
[ "$last" -eq 1 ] || fail "--check past the menu's capacity: exit status $last, expected 1"
grep -qF 'chuc nang 1 khong doc duoc' "$out/stdout" ||
  fail "--check past the menu's capacity does not say so: $(cat "$out/stdout")"
(cd "$out/w" && printf '1\n0\n' | "${run[@]}") >"$out/stdout" 2>/dev/null
grep -qF 'Doc file GiaiDau.txt khong thanh cong: dong 6' "$out/stdout" ||
  fail "choice 1 took a file past its capacity: $(cat "$out/stdout")"

# Past the modes' 10,000 matches: refused, with the modes' limit.
{
  printf '2\nDoi A#X#Y\n0\nDoi B#X#Y\n0\n10001\n'
  for ((i = 0; i < 10001; i++)); do printf '01/01/24#San#Doi A#Doi B#1#0\n'; done
} >"$out/w/GiaiDau.txt"
run_with --standings
expect "past the modes' capacity" 1 ""
if ! grep -qF 'dong 6' "$out/stderr" || ! grep -qF '10000' "$out/stderr"; then
  fail "past the modes' capacity: $(cat "$out/stderr")"
fi

exit "$failed"
