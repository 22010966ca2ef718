#!/usr/bin/env bash
# The two report modes: --standings [FILE] prints the league table of every listed team (status 0),
# --html [FILE] [-o PAGE] the report page on standard output or in place of PAGE. A refused file
# gives its refusal on standard error, nothing on standard output and status 1; a load's warnings
# go to standard error; a page that cannot be written leaves PAGE as it was, status 1. --tiebreak
# ORDER ranks both by another order and says under the table what parted teams equal on points.
# Usage: modes_test.sh PROGRAM EXAMPLES_DIR [EMULATOR...]
set -uo pipefail
# shellcheck source=../wine_flake.sh
source "$(dirname "${BASH_SOURCE[0]}")/../wine_flake.sh"
prog=$(realpath -- "$1") || exit 2
examples=$(realpath -- "$2") || exit 2
shift 2
run=("$@" "$prog")
out=$(mktemp -d "${TMPDIR:-/tmp}/giaidau-modes.XXXXXX") || exit 2
trap 'rm -rf -- "$out"' EXIT
failed=0
fail() {
  echo "---- $*"
  failed=1
}

# Runs the program with the given arguments and empty input, in the folder $out/w; under Wine,
# once more when Wine fails (wine_flake.sh).
mkdir "$out/w" || exit 2
run_with() {
  (cd "$out/w" && wine_flake_run /dev/null "$out/stdout" "$out/stderr" "${run[@]}" "$@")
}
# Expects the last run's exit status $1, standard output $2 and standard error $3 exactly.
expect() {
  local what=$1 status=$2 stdout=$3 stderr=$4
  [ "$last" -eq "$status" ] || fail "$what: exit status $last, expected $status"
  printf '%s' "$stdout" >"$out/expected"
  cmp -s "$out/expected" "$out/stdout" || fail "$what: standard output $(diff "$out/expected" "$out/stdout")"
  printf '%s' "$stderr" >"$out/expected"
  cmp -s "$out/expected" "$out/stderr" || fail "$what: standard error $(diff "$out/expected" "$out/stderr")"
}

# Writes the folder $out/w in the last run's standard error as @DIR, as Linux names it or as
# Wine does (on its drive Z:).
folder_as_macro() {
  local dir
  dir=$(cd "$out/w" && pwd -P) || exit 2
  DIR=$dir perl -pi -e 'BEGIN { ($w = "Z:$ENV{DIR}") =~ tr{/}{\\} } s/\Q$w\E|\Q$ENV{DIR}\E/\@DIR/g' \
    "$out/stderr"
}

cp -- "$examples/GiaiDau-utf8.txt" "$out/w/mau.txt" || exit 2

# The sample: Ha Noi FC has played all five matches; three teams tie on 1 point, and two of them
# on goal difference and goals for too, so they share 4th in the list's order and 5th is skipped.
run_with --standings mau.txt
last=$?
expect "--standings sample" 0 '======= BANG XEP HANG CAC DOI BONG =======
+----+------------------+----+-----+---+----+---------+--------+-------+----+
|HANG|TEN DOI BONG      |TRAN|THANG|HOA|THUA|BAN THANG|BAN THUA|HIEU SO|DIEM|
+----+------------------+----+-----+---+----+---------+--------+-------+----+
|1   |Ha Noi FC         |5   |1    |3  |1   |5        |5       |0      |6   |
+----+------------------+----+-----+---+----+---------+--------+-------+----+
|2   |Hoang Anh Gia Lai |1   |1    |0  |0   |1        |0       |+1     |3   |
+----+------------------+----+-----+---+----+---------+--------+-------+----+
|3   |Hai Phong FC      |1   |0    |1  |0   |2        |2       |0      |1   |
+----+------------------+----+-----+---+----+---------+--------+-------+----+
|4   |Công An Hà Nội    |1   |0    |1  |0   |1        |1       |0      |1   |
+----+------------------+----+-----+---+----+---------+--------+-------+----+
|4   |Đông Á Thanh Hóa  |1   |0    |1  |0   |1        |1       |0      |1   |
+----+------------------+----+-----+---+----+---------+--------+-------+----+
|6   |Becamex Bình Dương|1   |0    |0  |1   |0        |1       |-1     |0   |
+----+------------------+----+-----+---+----+---------+--------+-------+----+
' ''

# --tiebreak h2h: P, Q and R end on 7 points; P beat Q and R, who drew, so P is first between
# them and R, with the better goal difference overall, before Q. By goal difference: R, Q, P.
printf '%s\n' 5 'P#x#y' 0 'Q#x#y' 0 'R#x#y' 0 'S#x#y' 0 'T#x#y' 0 9 \
  '01/09/23#San#P#Q#1#0' '02/09/23#San#P#R#1#0' '03/09/23#San#Q#R#1#1' '04/09/23#San#S#P#1#0' \
  '05/09/23#San#P#T#0#0' '06/09/23#San#Q#S#2#0' '07/09/23#San#Q#T#1#0' '08/09/23#San#R#S#3#0' \
  '09/09/23#San#R#T#1#0' >"$out/w/doi-dau.txt"
vach='+----+------------+----+-----+---+----+---------+--------+-------+----+'
hang() { printf '|%-4s|%-12s|%-4s|%-5s|%-3s|%-4s|%-9s|%-8s|%-7s|%-4s|\n%s\n' "$@" "$vach"; }
dau="======= BANG XEP HANG CAC DOI BONG =======
$vach
|HANG|TEN DOI BONG|TRAN|THANG|HOA|THUA|BAN THANG|BAN THUA|HIEU SO|DIEM|
$vach
"
duoi="$(hang 4 S 3 1 0 2 1 5 -4 3)
$(hang 5 T 3 0 1 2 0 2 -2 1)
"
run_with --standings doi-dau.txt --tiebreak h2h
last=$?
expect "--standings --tiebreak h2h" 0 "$dau$(hang 1 P 4 2 1 1 2 1 +1 7)
$(hang 2 R 4 2 1 1 5 2 +3 7)
$(hang 3 Q 4 2 1 1 4 2 +2 7)
$duoi
Cac doi bang diem (xep theo doi dau, roi hieu so, ban thang):
- P, R, Q (7 diem): tach theo diem doi dau, hieu so
" ''
run_with --tiebreak gd-h2h --standings doi-dau.txt
last=$?
[ "$last" -eq 2 ] || fail "--tiebreak before the mode: exit status $last, expected 2"
run_with --standings --tiebreak gd-h2h doi-dau.txt
last=$?
expect "--standings --tiebreak gd-h2h" 0 "$dau$(hang 1 R 4 2 1 1 5 2 +3 7)
$(hang 2 Q 4 2 1 1 4 2 +2 7)
$(hang 3 P 4 2 1 1 2 1 +1 7)
$duoi
Cac doi bang diem (xep theo hieu so, ban thang, roi doi dau):
- R, Q, P (7 diem): tach theo hieu so
" ''
run_with --html doi-dau.txt --tiebreak h2h
last=$?
[ "$last" -eq 0 ] || fail "--html --tiebreak h2h: exit status $last"
grep -qF '<li>P, R, Q (7 điểm): tách theo điểm đối đầu, hiệu số</li>' "$out/stdout" ||
  fail "--html --tiebreak h2h: no note on P, R and Q"

# A match against a team typed otherwise: not counted, said below the table, and warned of on
# standard error as after choice 1. GiaiDau.txt in the working folder when no FILE is given.
printf '%s\n' 2 'Lop 10A1#Truong A#Co Lan' 0 'Lop 10A2#Truong A#Thay Minh' 0 2 \
  '01/09/23#San A#Lop 10A1#Lop 10A2#0#3' '08/09/23#San A#Lop 10A2#Lop 10a1#1#1' >"$out/w/GiaiDau.txt"
run_with --standings
last=$?
expect "--standings with a match not counted" 0 '======= BANG XEP HANG CAC DOI BONG =======
+----+------------+----+-----+---+----+---------+--------+-------+----+
|HANG|TEN DOI BONG|TRAN|THANG|HOA|THUA|BAN THANG|BAN THUA|HIEU SO|DIEM|
+----+------------+----+-----+---+----+---------+--------+-------+----+
|1   |Lop 10A2    |1   |1    |0  |0   |3        |0       |+3     |3   |
+----+------------+----+-----+---+----+---------+--------+-------+----+
|2   |Lop 10A1    |1   |0    |0  |1   |0        |3       |-3     |0   |
+----+------------+----+-----+---+----+---------+--------+-------+----+

Cac tran dau khong duoc tinh:
+----+----+--------+--------+---------------------------------------+
|DONG|TRAN|DOI 1   |DOI 2   |LY DO                                  |
+----+----+--------+--------+---------------------------------------+
|8   |2   |Lop 10A2|Lop 10a1|doi 2 khong co trong danh sach doi bong|
+----+----+--------+--------+---------------------------------------+
' 'Canh bao: dong 8: tran dau 2: doi "Lop 10a1" khong co trong danh sach doi bong (khac chu hoa; co phai "Lop 10A1"?)
'

# Refused files: the refusal --check prints, on standard error; nothing on standard output. A
# file that is not there: where it was looked for and the files near it, on standard error too.
printf 'x\n' >"$out/w/sai.txt"
printf 'x\n' >"$out/w/khong-co.txt.txt"
for mode in --standings --html --summary; do
  run_with "$mode" sai.txt
  last=$?
  expect "$mode refused file" 1 '' 'Doc file sai.txt khong thanh cong: dong 1: so doi bong: khong phai so nguyen: "x"
'
  run_with "$mode" khong-co.txt
  last=$?
  folder_as_macro
  expect "$mode missing file" 1 '' 'Mo file khong-co.txt khong thanh cong. Vui long kiem tra lai duong dan
Khong co file khong-co.txt trong thu muc "@DIR"
Co file ten gan giong: "khong-co.txt.txt"
Windows thuong an phan mo rong cua ten file: "khong-co.txt.txt" hien ra la "khong-co.txt"
De thay phan mo rong, bat "File name extensions" trong muc View cua File Explorer
Sau do doi ten file "khong-co.txt.txt" thanh khong-co.txt
'
done
rm -- "$out/w/khong-co.txt.txt"

# The page: on standard output, the same bytes every time, and the same in PAGE.
run_with --html mau.txt
last=$?
[ "$last" -eq 0 ] || fail "--html: exit status $last"
[ -s "$out/stderr" ] && fail "--html wrote on standard error: $(cat "$out/stderr")"
head -c 16 "$out/stdout" | cmp -s - <(printf '<!DOCTYPE html>\n') || fail "--html printed: $(head -c 100 "$out/stdout")"
mv "$out/stdout" "$out/page.html"
run_with --html mau.txt
cmp -s "$out/page.html" "$out/stdout" || fail "--html twice: not the same bytes"
run_with --html -o trang.html mau.txt
last=$?
expect "--html -o" 0 'Ghi trang bao cao vao file trang.html thanh cong
' ''
cmp -s "$out/page.html" "$out/w/trang.html" || fail "--html -o: PAGE differs from the page on standard output"
[ -e "$out/w/output.TXT" ] && fail "--html wrote output.TXT"

# PAGE is kept whole when the file is refused or the page cannot be written, and no temporary
# file is left beside it.
printf 'trang cu\n' >"$out/w/cu.html"
run_with --html sai.txt -o cu.html
last=$?
expect "--html -o, refused file" 1 '' 'Doc file sai.txt khong thanh cong: dong 1: so doi bong: khong phai so nguyen: "x"
'
mkdir "$out/w/thu-muc.html" || exit 2
run_with --html mau.txt -o thu-muc.html
last=$?
expect "--html -o a folder" 1 '' 'Ghi file thu-muc.html khong thanh cong: o ten do la mot thu muc, khong phai file
'
if [ -z "${run[1]:-}" ]; then
  # Past a file-size limit of 8 KiB: the page (about 30 KB) cannot be written whole, and the
  # page of an earlier run stays.
  cp "$out/w/trang.html" "$out/trang-truoc.html" || exit 2
  (cd "$out/w" && ulimit -f 8 && exec "${run[@]}" --html mau.txt -o trang.html) </dev/null >"$out/stdout" 2>"$out/stderr"
  last=$?
  expect "--html -o past a size limit" 1 '' 'Ghi file trang.html khong thanh cong: file vuot qua kich thuoc lon nhat duoc phep
'
  cmp -s "$out/trang-truoc.html" "$out/w/trang.html" || fail "--html -o past a size limit changed the page"
fi
# Any other file at PAGE is the user's, and stays: the folder's own tournament file (another
# text than FILE's), a page written by hand. A page this program wrote, and an empty file, are
# replaced.
printf '0\n0\n' >"$out/w/GiaiDau.txt"
printf '<!DOCTYPE html>\n<p>bai cua lop</p>\n' >"$out/w/bai.html"
for page in GiaiDau.txt bai.html; do
  cp "$out/w/$page" "$out/truoc" || exit 2
  run_with --html mau.txt -o "$page"
  last=$?
  expect "--html -o $page, a file of the user's" 1 '' "Khong ghi trang bao cao vao file $page: file do da co va khong phai trang bao cao cua giaidau, ghi de se mat noi dung cua no. Vui long chon ten khac, hoac xoa file do truoc
"
  cmp -s "$out/truoc" "$out/w/$page" || fail "--html -o $page changed the file"
done
: >"$out/w/rong.html"
for page in trang.html rong.html; do
  run_with --html mau.txt -o "$page"
  last=$?
  expect "--html -o $page, replaced" 0 "Ghi trang bao cao vao file $page thanh cong
" ''
  cmp -s "$out/page.html" "$out/w/$page" || fail "--html -o $page: not the page"
done
# "-o -" is standard output.
run_with --html mau.txt -o -
last=$?
[ "$last" -eq 0 ] || fail "--html -o -: exit status $last"
cmp -s "$out/page.html" "$out/stdout" || fail "--html -o -: not the page on standard output"
[ -e "$out/w/-" ] && fail "--html -o - wrote a file named -"
# PAGE naming the tournament file itself, by its name or through a link, is refused: the page
# would replace the data.
cp "$out/w/mau.txt" "$out/w/goc.txt" || exit 2
ln -s mau.txt "$out/w/lien-ket.html" || exit 2
for page in mau.txt ./mau.txt lien-ket.html; do
  run_with --html mau.txt -o "$page"
  last=$?
  expect "--html -o $page, the tournament file" 1 '' "Khong ghi trang bao cao vao file $page: file do giong het file giai dau mau.txt, ghi de se mat du lieu. Vui long chon ten khac
"
  cmp -s "$out/w/goc.txt" "$out/w/mau.txt" || fail "--html -o $page changed the tournament file"
done
printf 'trang cu\n' | cmp -s - "$out/w/cu.html" || fail "--html -o changed the old page: $(head -c 100 "$out/w/cu.html")"
leftover=$(find "$out/w" -name 'cu.html?*')
[ -z "$leftover" ] || fail "temporary files left: $leftover"

# The chat text: the name (the plain one without settings), the latest day by value, a line a
# team, that day's results.
summary_of_sample='Cập nhật sau các trận đến ngày 24/01/2025.

Bảng xếp hạng:
1. Ha Noi FC: 6 điểm, 5 trận (1 thắng, 3 hòa, 1 thua), hiệu số 0
2. Hoang Anh Gia Lai: 3 điểm, 1 trận (1 thắng, 0 hòa, 0 thua), hiệu số +1
3. Hai Phong FC: 1 điểm, 1 trận (0 thắng, 1 hòa, 0 thua), hiệu số 0
4. Công An Hà Nội: 1 điểm, 1 trận (0 thắng, 1 hòa, 0 thua), hiệu số 0
4. Đông Á Thanh Hóa: 1 điểm, 1 trận (0 thắng, 1 hòa, 0 thua), hiệu số 0
6. Becamex Bình Dương: 0 điểm, 1 trận (0 thắng, 0 hòa, 1 thua), hiệu số -1

Kết quả ngày 24/01/2025:
Ha Noi FC  0 – 1  Hoang Anh Gia Lai (Sân Hàng Đẫy)
'
run_with --summary mau.txt
last=$?
expect "--summary sample" 0 "Giải bóng đá
$summary_of_sample" ''
# The name from the settings file beside FILE, and --title over it; the text in TXT after a
# UTF-8 byte order mark, for Notepad.
mkdir "$out/w/giai" || exit 2
cp "$out/w/mau.txt" "$out/w/giai/GiaiDau.txt" || exit 2
printf '# Cai dat\r\nten giai: Giải V.League 2024/25\r\n' >"$out/w/giai/CaiDat.txt"
run_with --summary giai/GiaiDau.txt
last=$?
expect "--summary, the name from CaiDat.txt" 0 "Giải V.League 2024/25
$summary_of_sample" ''
run_with --summary --title 'Lớp 10A <b>' giai/GiaiDau.txt -o tom-tat.txt
last=$?
expect "--summary --title -o" 0 'Ghi ban tom tat vao file tom-tat.txt thanh cong
' ''
printf '\357\273\277Lớp 10A <b>\n%s' "$summary_of_sample" | cmp -s - "$out/w/tom-tat.txt" ||
  fail "--summary -o wrote: $(head -c 300 "$out/w/tom-tat.txt")"
# Its own text it replaces, under another name too; a page it does not.
run_with --summary giai/GiaiDau.txt -o tom-tat.txt
last=$?
expect "--summary -o over its own text" 0 'Ghi ban tom tat vao file tom-tat.txt thanh cong
' ''
printf '\357\273\277Giải V.League 2024/25\n%s' "$summary_of_sample" | cmp -s - "$out/w/tom-tat.txt" ||
  fail "--summary -o did not replace its text: $(head -c 300 "$out/w/tom-tat.txt")"
run_with --summary giai/GiaiDau.txt -o trang.html
last=$?
expect "--summary -o over a page" 1 '' 'Khong ghi ban tom tat vao file trang.html: file do da co va khong phai ban tom tat cua giaidau, ghi de se mat noi dung cua no. Vui long chon ten khac, hoac xoa file do truoc
'
# TXT may not be a settings file, in any case, nor the tournament file.
for name in giai/CaiDat.txt giai/caidat.TXT; do
  run_with --summary giai/GiaiDau.txt -o "$name"
  last=$?
  expect "--summary -o $name" 1 '' "Khong ghi ban tom tat vao file $name: ten do danh cho file cai dat cua giai. Vui long chon ten khac
"
done
run_with --summary giai/GiaiDau.txt -o mau.txt
last=$?
expect "--summary -o the tournament file" 1 '' "Khong ghi ban tom tat vao file mau.txt: file do giong het file giai dau giai/GiaiDau.txt, ghi de se mat du lieu. Vui long chon ten khac
"
cmp -s "$out/w/goc.txt" "$out/w/mau.txt" || fail "--summary -o changed the tournament file"

# The latest match day by value, for a launcher to name a page by; nothing when no date reads.
run_with --latest-date mau.txt
last=$?
expect "--latest-date sample" 0 '2025-01-24
' ''
printf '%s\n' 2 'Ha Noi FC#x#y' 0 'Hai Phong FC#x#y' 0 3 '02/01/26#S#Ha Noi FC#Hai Phong FC#1#0' \
  '31/12/25#S#Hai Phong FC#Ha Noi FC#1#0' 'Chu nhat#S#Ha Noi FC#Hai Phong FC#0#0' >"$out/w/ngay.txt"
run_with --latest-date ngay.txt
last=$?
expect "--latest-date by value" 0 '2026-01-02
' 'Canh bao: dong 9: tran dau 3: ngay "Chu nhat" khong doc duoc (can viet ngay/thang/nam, vi du 05/09/26); co go nham khong?
'
# A date that does not read, or year 0, is no day: said, so the page's date is not taken on trust.
printf '%s\n' 2 'Ha Noi FC#x#y' 0 'Hai Phong FC#x#y' 0 3 '01/09/26#S#Ha Noi FC#Hai Phong FC#1#0' \
  '08/09/26#S#Hai Phong FC#Ha Noi FC#1#0' '15-09-26#S#Ha Noi FC#Hai Phong FC#0#0' >"$out/w/ngay.txt"
run_with --latest-date ngay.txt
last=$?
expect "--latest-date, a date that does not read" 0 '2026-09-08
' 'Canh bao: dong 9: tran dau 3: ngay "15-09-26" khong doc duoc (can viet ngay/thang/nam, vi du 05/09/26); co go nham khong?
'
printf '%s\n' 2 'Ha Noi FC#x#y' 0 'Hai Phong FC#x#y' 0 1 '01/01/0000#S#Ha Noi FC#Hai Phong FC#0#0' \
  >"$out/w/ngay.txt"
run_with --latest-date ngay.txt
last=$?
expect "--latest-date, year 0" 0 '' 'Canh bao: dong 7: tran dau 1: ngay "01/01/0000" khong co tren lich (ngay/thang/nam); co go nham khong?
'
printf '%s\n' 2 'Ha Noi FC#x#y' 0 'Hai Phong FC#x#y' 0 1 'Chu nhat#S#Ha Noi FC#Hai Phong FC#0#0' \
  >"$out/w/ngay.txt"
run_with --latest-date ngay.txt
last=$?
expect "--latest-date, no date reads" 0 '' ''

# A settings file with a line not understood refuses every mode with its line, before the
# tournament file is read; --check says so on standard output.
printf 'ten giai: A\nmau ao: do\n' >"$out/w/giai/CaiDat.txt"
for mode in --standings --html --summary --latest-date; do
  run_with "$mode" giai/GiaiDau.txt
  last=$?
  expect "$mode, refused settings" 1 '' 'Doc file giai/CaiDat.txt khong thanh cong: dong 2: dong cai dat: khong co khoa nay: "mau ao"; cac khoa (viet khong dau): ten giai, du lieu ca nhan, xep hang, bang <ten bang>, tru diem
'
done
run_with --check giai/GiaiDau.txt
last=$?
expect "--check, refused settings" 1 'Doc file giai/GiaiDau.txt thanh cong: 6 doi bong, 142 cau thu, 5 tran dau, trong do 2 tran giua Hoang Anh Gia Lai, Ha Noi FC va Hai Phong FC
Doc file giai/CaiDat.txt khong thanh cong: dong 2: dong cai dat: khong co khoa nay: "mau ao"; cac khoa (viet khong dau): ten giai, du lieu ca nhan, xep hang, bang <ten bang>, tru diem
' ''
printf 'ten giai: A\n' >"$out/w/giai/CaiDat.txt"
run_with --check giai/GiaiDau.txt
last=$?
expect "--check, settings read" 0 'Doc file giai/GiaiDau.txt thanh cong: 6 doi bong, 142 cau thu, 5 tran dau, trong do 2 tran giua Hoang Anh Gia Lai, Ha Noi FC va Hai Phong FC
Doc file giai/CaiDat.txt thanh cong
' ''

# A name too long for a title is refused with the limit, before anything is written.
{
  printf 'ten giai: '
  for _ in $(seq 1000); do printf 'Giải '; done
  printf '\n'
} >"$out/w/giai/CaiDat.txt"
run_with --summary giai/GiaiDau.txt -o dai.txt
last=$?
IFS= read -r first <"$out/stderr"
[ "$last" -eq 1 ] && [[ $first == 'Doc file giai/CaiDat.txt khong thanh cong: dong 1: khoa "ten giai": dai 4999 ky tu, toi da 200: "Giải Giải '* ]] ||
  fail "--summary, a name of 4999 characters: exit status $last, said: $first"
[ -e "$out/w/dai.txt" ] && fail "--summary with a refused name wrote its text"

# What stands at the settings file's name and cannot be read is named; a link to it is no
# place for a page or a chat text, even when it is empty. Wine shows no Unix link or FIFO.
if [ -z "${run[1]:-}" ]; then
  rm -f -- "$out/w/giai/CaiDat.txt"
  ln -s cu/CaiDat.txt "$out/w/giai/CaiDat.txt" || exit 2
  mkfifo "$out/w/CaiDat.txt" || exit 2
  for what in "giai/GiaiDau.txt:giai:la mot loi tat (lien ket) hong: file no tro toi khong con" \
    "mau.txt::la mot FIFO (ong dan co ten), khong phai file; chuong trinh khong doc tu no"; do
    IFS=: read -r file folder why <<<"$what"
    run_with --summary "$file"
    last=$?
    folder_as_macro
    expect "--summary, CaiDat.txt that $why" 1 '' "Mo file ${folder:+$folder/}CaiDat.txt khong thanh cong
CaiDat.txt trong thu muc \"@DIR${folder:+/$folder}\" $why
"
  done
  rm -f -- "$out/w/giai/CaiDat.txt" "$out/w/CaiDat.txt"
  : >"$out/w/giai/CaiDat.txt"
  ln -s CaiDat.txt "$out/w/giai/x.html" || exit 2
  ln -s giai/CaiDat.txt "$out/w/s.txt" || exit 2
  for args in "--html giai/GiaiDau.txt -o giai/x.html" "--summary giai/GiaiDau.txt -o s.txt"; do
    # shellcheck disable=SC2086 # the words of $args are the arguments
    run_with $args
    last=$?
    IFS= read -r first <"$out/stderr"
    [ "$last" -eq 1 ] && [[ $first == 'Khong ghi '*': do la loi tat (lien ket) toi file cai dat cua giai '*'CaiDat.txt. Vui long chon ten khac' ]] ||
      fail "$args, a link to CaiDat.txt: exit status $last, said: $first"
    [ -s "$out/w/giai/CaiDat.txt" ] && fail "$args wrote into CaiDat.txt through a link"
  done
  rm -f -- "$out/w/giai/x.html" "$out/w/s.txt"
fi
printf 'ten giai: A\n' >"$out/w/giai/CaiDat.txt"

# Standard output that cannot be written is a failure, and standard error says so. Not for
# --html -o, whose result is the page: written, it is a success whatever becomes of the line
# that says so.
if [ -w /dev/full ] && [ -z "${run[1]:-}" ]; then
  for args in "--standings mau.txt" "--html mau.txt" "--summary mau.txt" "--check mau.txt" \
    --version; do
    # shellcheck disable=SC2086 # the words of $args are the arguments
    (cd "$out/w" && exec "${run[@]}" $args) </dev/null >/dev/full 2>"$out/stderr"
    last=$?
    [ "$last" -eq 1 ] || fail "$args into a full device: exit status $last, expected 1"
    printf 'giaidau: khong ghi duoc ket qua ra dau ra chuan (stdout)\n' | cmp -s - "$out/stderr" ||
      fail "$args into a full device said: $(cat "$out/stderr")"
  done
  rm -f -- "$out/w/day.html"
  (cd "$out/w" && exec "${run[@]}" --html mau.txt -o day.html) </dev/null >/dev/full 2>"$out/stderr"
  last=$?
  [ "$last" -eq 0 ] || fail "--html -o with a full standard output: exit status $last"
  [ -s "$out/stderr" ] && fail "--html -o with a full standard output said: $(cat "$out/stderr")"
  cmp -s "$out/page.html" "$out/w/day.html" || fail "--html -o with a full standard output: no page"
fi

if [ "$failed" -ne 0 ]; then
  echo "cli modes: FAILED"
  exit 1
fi
echo "cli modes: ok"
