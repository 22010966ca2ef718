#!/usr/bin/env bash
# The modes that rewrite the tournament file, with their answers piped: --add-match adds one
# match (the questions answered a line each), --recount sets the count lines; each keeps every
# byte it does not edit and the previous version beside the file, and writes nothing when
# declined or when the answers end first. A refusal that --recount would fix gets one line more on
# standard error, after choice 1, --check, --standings and --html alike.
# Usage: edit_test.sh PROGRAM [EMULATOR...]
set -uo pipefail
prog=$(realpath -- "$1") || exit 2
shift
run=("$@" "$prog")
out=$(mktemp -d "${TMPDIR:-/tmp}/giaidau-edit.XXXXXX") || exit 2
trap 'rm -rf -- "$out"' EXIT
failed=0
fail() {
  echo "---- $*"
  failed=1
}
export GIAIDAU_HOM_NAY=18/12/2026
mkdir "$out/w" || exit 2
cd "$out/w" || exit 2

# Runs the program with the arguments after the answers $1, in $out/w; its status in $last.
answer() {
  local answers=$1
  shift
  printf '%b' "$answers" | "${run[@]}" "$@" >"$out/stdout" 2>"$out/stderr"
  last=$?
}
has() {
  grep -qxF -- "$2" "$out/$1" || fail "$what: no line '$2' on $1: $(cat "$out/$1")"
}
same() {
  cmp -s "$1" "$2" || fail "$what: $2 is $(od -c "$2" | head -20)"
}

# A file as Windows' Notepad may save it: a byte order mark, CR LF, a team with a decomposed
# name (Hòa as o and U+0300), a note after the last match, no line end at the very end.
printf '\xef\xbb\xbf2\r\n10A1#Ha Noi#Co Lan\r\n0\r\nHo\xcc\x80a Bi\xcc\x80nh#Hoa Binh#Thay Duc\r\n0\r\n1\r\n01/03/2024#San Lop#10A1#Ho\xcc\x80a Bi\xcc\x80nh#2#1\r\nGhi chu: vong 2' >"$out/crlf.txt"
cp "$out/crlf.txt" GiaiDau.txt

what="--add-match, team 2 by a near name"
answer '1\nhoa binh\nc\n\n\n0\n4\nc\n' --add-match
[ "$last" -eq 0 ] || fail "$what: exit status $last: $(cat "$out/stderr")"
has stdout "$(printf '  18/12/2026#San Lop#10A1#Ho\xcc\x80a Bi\xcc\x80nh#0#4')"
printf '\xef\xbb\xbf2\r\n10A1#Ha Noi#Co Lan\r\n0\r\nHo\xcc\x80a Bi\xcc\x80nh#Hoa Binh#Thay Duc\r\n0\r\n2\r\n01/03/2024#San Lop#10A1#Ho\xcc\x80a Bi\xcc\x80nh#2#1\r\n18/12/2026#San Lop#10A1#Ho\xcc\x80a Bi\xcc\x80nh#0#4\r\nGhi chu: vong 2' >"$out/expected"
same "$out/expected" GiaiDau.txt
same "$out/crlf.txt" "GiaiDau (ban truoc).txt"
[ -s "$out/stderr" ] && fail "$what wrote on standard error: $(cat "$out/stderr")"

what="--add-match, the answers ending before the confirmation"
cp GiaiDau.txt "$out/before.txt"
answer '1\n2\n\n\n1\n' --add-match GiaiDau.txt
[ "$last" -eq 1 ] || fail "$what: exit status $last"
same "$out/before.txt" GiaiDau.txt
same "$out/crlf.txt" "GiaiDau (ban truoc).txt"

what="--add-match, declined"
answer '1\n2\n\n\n1\n1\nk\n' --add-match
[ "$last" -eq 1 ] || fail "$what: exit status $last"
same "$out/before.txt" GiaiDau.txt

# A player added and the squad count not raised; a round added and the match count not raised.
printf '2\nA#x#y\n1\nAn#1#VN#01/01/08#1m7#HV#60\nBinh#2#VN#01/01/08#1m7#HV#61\nB#x#y\n0\n1\n01/09/23#S#A#B#1#0\n02/09/23#S#B#A#2#2\n' >"$out/slip.txt"
printf '2\nA#x#y\n2\nAn#1#VN#01/01/08#1m7#HV#60\nBinh#2#VN#01/01/08#1m7#HV#61\nB#x#y\n0\n2\n01/09/23#S#A#B#1#0\n02/09/23#S#B#A#2#2\n' >"$out/right.txt"
rm -f "GiaiDau (ban truoc).txt"
cp "$out/slip.txt" GiaiDau.txt

what="--recount --dry-run"
answer '' --recount --dry-run
[ "$last" -eq 0 ] || fail "$what: exit status $last"
has stdout "dong 3: so cau thu cua doi A: 1 -> 2"
has stdout "dong 8: so tran dau: 1 -> 2"
same "$out/slip.txt" GiaiDau.txt

what="--recount"
answer 'c\n' --recount GiaiDau.txt
[ "$last" -eq 0 ] || fail "$what: exit status $last: $(cat "$out/stderr")"
same "$out/right.txt" GiaiDau.txt
same "$out/slip.txt" "GiaiDau (ban truoc).txt"

what="--recount on counts that are right"
answer 'c\n' --recount
[ "$last" -eq 0 ] || fail "$what: exit status $last"
has stdout "Cac dong so dem cua file GiaiDau.txt da dung. Khong sua gi file GiaiDau.txt"
same "$out/right.txt" GiaiDau.txt
same "$out/slip.txt" "GiaiDau (ban truoc).txt"

# The hint: one line on standard error, standard output as without it.
hint='Goi y: chi sai o dong so dem; "giaidau --recount GiaiDau.txt" dem lai va sua giup (tren Windows: bam dup "Kiem tra GiaiDau.cmd")'
printf '2\nA#x#y\n3\nAn#1#VN#01/01/08#1m7#HV#60\nB#x#y\n0\n0\n' >GiaiDau.txt
refusal='Doc file GiaiDau.txt khong thanh cong: dong 5: cau thu thu 2/3 cua doi A (dong 2; so cau thu o dong 3): co 2 dau #, can 6: "B#x#y"; so cau thu o dong 3 co dung khong?'
what="--check on a file the recount fixes"
answer '' --check
printf '%s\n' "$refusal" >"$out/expected"
same "$out/expected" "$out/stdout"
printf '%s\n' "$hint" >"$out/expected"
same "$out/expected" "$out/stderr"
for mode in --standings --html --add-match; do
  what="$mode on a file the recount fixes"
  answer '' "$mode"
  [ "$last" -eq 1 ] || fail "$what: exit status $last"
  printf '%s\n%s\n' "$refusal" "$hint" >"$out/expected"
  same "$out/expected" "$out/stderr"
done
what="choice 1 on a file the recount fixes"
answer '1\n0\n'
has stdout "Nhap lua chon: $refusal"
printf '%s\n' "$hint" >"$out/expected"
same "$out/expected" "$out/stderr"
what="--check on a file the recount cannot fix"
printf 'x\n' >GiaiDau.txt
answer '' --check
[ -s "$out/stderr" ] && fail "$what: standard error $(cat "$out/stderr")"

if [ "$failed" -ne 0 ]; then
  echo "edit modes: FAILED"
  exit 1
fi
echo "edit modes: ok"
