#!/usr/bin/env bash
# A competition's own rules from CaiDat.txt beside the tournament file: head-to-head first, one
# table per group with the matches between groups apart, a deduction beside its team, a listed
# team in no group warned, --tiebreak over the file, a settings line naming a team that is not
# listed refused, the chat text's groups, deduction and tie, and --check of the settings' teams.
# Expected texts are worked out by hand from the file below.
# Usage: rules_test.sh PROGRAM [EMULATOR...]
set -uo pipefail
prog=$(realpath -- "$1") || exit 2
shift
run=("$@" "$prog")
out=$(mktemp -d "${TMPDIR:-/tmp}/giaidau-rules.XXXXXX") || exit 2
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
# The last run's standard error holds the line $2.
expect_err() {
  grep -qxF -- "$2" "$out/stderr" || fail "$1: standard error lacks \"$2\": $(cat "$out/stderr")"
}
# The last run's exit status is $2 and its standard output holds the line $3, and not $4 if given.
expect_line() {
  [ "$last" -eq "$2" ] || fail "$1: exit status $last, expected $2"
  grep -qxF -- "$3" "$out/stdout" || fail "$1: standard output lacks \"$3\": $(cat "$out/stdout")"
  if [ -n "${4:-}" ] && grep -qxF -- "$4" "$out/stdout"; then
    fail "$1: standard output has \"$4\""
  fi
}

# Group A: each beat another 1-0, equal on everything. Group B: 10B1 beat both but loses 3
# points, equal on points with 10B2, which has the better goal difference and lost to 10B1.
# Lines 23 and 24 are between groups (11C is in none).
cat >"$out/w/GiaiDau.txt" <<'GIAI'
7
10A1#Truong A#Co Lan
0
10A2#Truong A#Thay Minh
0
10A3#Truong A#Co Hoa
0
10B1#Truong B#Thay Nam
0
10B2#Truong B#Co Mai
0
10B3#Truong B#Thay Son
0
11C#Truong C#Co Thu
0
8
01/09/23#San A#10A1#10A2#1#0
02/09/23#San A#10A2#10A3#1#0
03/09/23#San A#10A3#10A1#1#0
01/09/23#San B#10B1#10B2#1#0
02/09/23#San B#10B1#10B3#1#0
03/09/23#San B#10B2#10B3#4#0
10/09/23#San A#10A1#10B2#2#1
11/09/23#San B#11C#10B1#0#3
GIAI
cat >"$out/w/CaiDat.txt" <<'CAIDAT'
# luat cua giai
xep hang: doi dau
bang A: 10A1#10A2#10A3
bang B: 10B1#10B2#10B3
tru diem: 10B1#3#ra san cau thu khong du tuoi
CAIDAT

bang_a='======= BANG XEP HANG CAC DOI BONG =======
Bang A:
+----+------------+----+-----+---+----+---------+--------+-------+----+
|HANG|TEN DOI BONG|TRAN|THANG|HOA|THUA|BAN THANG|BAN THUA|HIEU SO|DIEM|
+----+------------+----+-----+---+----+---------+--------+-------+----+
|1   |10A1        |2   |1    |0  |1   |1        |1       |0      |3   |
+----+------------+----+-----+---+----+---------+--------+-------+----+
|1   |10A2        |2   |1    |0  |1   |1        |1       |0      |3   |
+----+------------+----+-----+---+----+---------+--------+-------+----+
|1   |10A3        |2   |1    |0  |1   |1        |1       |0      |3   |
+----+------------+----+-----+---+----+---------+--------+-------+----+
'
vach_b='+----+------------+----+-----+---+----+---------+--------+-------+----+----------------------------------------+'
dau_b="
Bang B:
$vach_b
|HANG|TEN DOI BONG|TRAN|THANG|HOA|THUA|BAN THANG|BAN THUA|HIEU SO|DIEM|TRU DIEM                                |
$vach_b
"
hang_b1="|1   |10B1        |2   |2    |0  |0   |2        |0       |+2     |3   |tru 3 diem: ra san cau thu khong du tuoi|
$vach_b
"
giua_bang='
Cac tran giua cac bang (khong tinh vao bang nao):
+----+----+-----+-----+-----+-------------------+
|DONG|TRAN|DOI 1|DOI 2|TI SO|BANG               |
+----+----+-----+-----+-----+-------------------+
|23  |7   |10A1 |10B2 |2:1  |A - B              |
+----+----+-----+-----+-----+-------------------+
|24  |8   |11C  |10B1 |0:3  |(khong co bang) - B|
+----+----+-----+-----+-----+-------------------+
'

run_with --standings
expect "head-to-head, groups, a deduction" 0 "$bang_a
Cac doi bang diem (xep theo doi dau, roi hieu so, ban thang):
- 10A1, 10A2, 10A3 (3 diem): bang nhau sau moi chi so: boc tham hoac theo dieu le
$dau_b$hang_b1|2   |10B2        |2   |1    |0  |1   |4        |1       |+3     |3   |                                        |
$vach_b
|3   |10B3        |2   |0    |0  |2   |0        |5       |-5     |0   |                                        |
$vach_b

Cac doi bang diem (xep theo doi dau, roi hieu so, ban thang):
- 10B1, 10B2 (3 diem): tach theo diem doi dau
$giua_bang"
expect_err "a team in no group" \
  'Canh bao: doi "11C" khong o bang nao trong CaiDat.txt: cac tran cua doi nay khong duoc tinh vao bang nao'

# The chat text: a block a group, the deduction and its reason beside the team, the tie no rule
# broke, and the latest day's match between groups said to count in none.
run_with --summary
expect "the summary under the rules" 0 "Giải bóng đá
Cập nhật sau các trận đến ngày 11/09/2023.

Bảng A:
1. 10A1: 3 điểm, 2 trận (1 thắng, 0 hòa, 1 thua), hiệu số 0
1. 10A2: 3 điểm, 2 trận (1 thắng, 0 hòa, 1 thua), hiệu số 0
1. 10A3: 3 điểm, 2 trận (1 thắng, 0 hòa, 1 thua), hiệu số 0
10A1, 10A2, 10A3 bằng nhau sau mọi chỉ số: bốc thăm hoặc theo điều lệ.
Bảng B:
1. 10B1: 3 điểm, 2 trận (2 thắng, 0 hòa, 0 thua), hiệu số +2 (trừ 3 điểm: ra san cau thu khong du tuoi)
2. 10B2: 3 điểm, 2 trận (1 thắng, 0 hòa, 1 thua), hiệu số +3
3. 10B3: 0 điểm, 2 trận (0 thắng, 0 hòa, 2 thua), hiệu số -5

Kết quả ngày 11/09/2023:
11C  0 – 3  10B1 (San B), không tính vào bảng nào
"
expect_err "the summary: a team in no group" \
  'Canh bao: doi "11C" khong o bang nao trong CaiDat.txt: cac tran cua doi nay khong duoc tinh vao bang nao'

# --check reads the settings against the file: a team in no group is a warning.
run_with --check
expect_line "--check, a team in no group" 1 "Doc file CaiDat.txt thanh cong"
grep -qxF 'Canh bao: doi "11C" khong o bang nao trong CaiDat.txt: cac tran cua doi nay khong duoc tinh vao bang nao' "$out/stdout" ||
  fail "--check: the team in no group is not warned: $(cat "$out/stdout")"

# The command line's order wins; the default order says nothing under the tables.
run_with --standings --tiebreak gd
expect "--tiebreak gd over the file" 0 "$bang_a$dau_b|1   |10B2        |2   |1    |0  |1   |4        |1       |+3     |3   |                                        |
$vach_b
|2   |10B1        |2   |2    |0  |0   |2        |0       |+2     |3   |tru 3 diem: ra san cau thu khong du tuoi|
$vach_b
|3   |10B3        |2   |0    |0  |2   |0        |5       |-5     |0   |                                        |
$vach_b
$giua_bang"

for bad in "--tiebreak" "--tiebreak hs" "--tiebreak GD"; do
  # shellcheck disable=SC2086
  run_with --standings $bad
  [ "$last" -eq 2 ] || fail "$bad: exit status $last, expected 2"
done

# A group naming a team that is not listed: the settings are refused with their line.
printf 'xep hang: doi dau\nbang A: 10A1#10A9\n' >"$out/w/CaiDat.txt"
for mode in --standings --html; do
  run_with "$mode"
  expect "$mode, a group team not listed" 1 ""
  expect_err "$mode, a group team not listed" \
    'Doc file CaiDat.txt khong thanh cong: dong 2: doi "10A9" khong co trong danh sach doi bong cua file giai dau'
done
printf 'tru diem: 10A1#2#x\nbang A: 10A1#10A2\nbang B: 10A3#10A1\n' >"$out/w/CaiDat.txt"
run_with --standings
expect "a team in two groups" 1 ""
expect_err "a team in two groups" \
  'Doc file CaiDat.txt khong thanh cong: dong 3: doi "10A1" da co trong bang "A" (dong 2); moi doi chi o mot bang'
run_with --check
expect_line "--check, a team in two groups" 1 \
  'Doc file CaiDat.txt khong thanh cong: dong 3: doi "10A1" da co trong bang "A" (dong 2); moi doi chi o mot bang' \
  "Doc file CaiDat.txt thanh cong"
printf 'tru diem: 10A9#1#den muon\n' >"$out/w/CaiDat.txt"
run_with --summary
expect_err "a deduction of a team not listed" \
  'Doc file CaiDat.txt khong thanh cong: dong 1: doi "10A9" khong co trong danh sach doi bong cua file giai dau'
expect "a deduction of a team not listed" 1 ""
# Every team in a group: the settings check clean.
printf 'bang A: 10A1#10A2#10A3\nbang B: 10B1#10B2#10B3\nbang C: 11C\n' >"$out/w/CaiDat.txt"
run_with --check
expect_line "--check, every team in a group" 0 "Doc file CaiDat.txt thanh cong"
rm -f "$out/w/CaiDat.txt"

exit "$failed"
