#!/usr/bin/env bash
# The command line: --version and --help answer on standard output with status 0; --check
# [FILE] checks a tournament file without the menu (0 with no warning, 1 with warnings or when
# the file is refused); options come before "--", which ends them; any other argument is named on
# standard error with the usage, status 2, and no menu.
# Usage: arguments_test.sh VERSION PROGRAM EXAMPLES_DIR [EMULATOR...]
set -uo pipefail
# shellcheck source=../wine_flake.sh
source "$(dirname "${BASH_SOURCE[0]}")/../wine_flake.sh"
version=$1
prog=$(realpath -- "$2") || exit 2
examples=$(realpath -- "$3") || exit 2
shift 3
run=("$@" "$prog")
out=$(mktemp -d "${TMPDIR:-/tmp}/giaidau-cli.XXXXXX") || exit 2
trap 'rm -rf -- "$out"' EXIT
failed=0
fail() {
  echo "---- $*"
  failed=1
}

# Runs the program with the given arguments and empty input, in an empty folder; under Wine, once
# more when Wine fails (wine_flake.sh).
run_with() {
  (cd "$out" && wine_flake_run /dev/null "$out/stdout" "$out/stderr" "${run[@]}" "$@")
}

run_with --version
status=$?
[ "$status" -eq 0 ] || fail "--version: exit status $status"
printf 'giaidau %s\n' "$version" >"$out/expected"
cmp -s "$out/expected" "$out/stdout" || fail "--version printed: $(cat -A "$out/stdout")"
[ -s "$out/stderr" ] && fail "--version wrote on standard error: $(cat "$out/stderr")"

run_with --help
status=$?
[ "$status" -eq 0 ] || fail "--help: exit status $status"
[ -s "$out/stderr" ] && fail "--help wrote on standard error: $(cat "$out/stderr")"
cp "$out/stdout" "$out/help"
IFS= read -r first <"$out/help"
[ "$first" = "Cach dung: giaidau [--help | --version | --add-match [FILE] | --recount [FILE] [-n] |" ] ||
  fail "--help starts with: $first"
for word in GiaiDau.txt output.TXT "0 thoat" "6 tim cau thu" \
  "Ma thoat cua --check: 0 khong co canh bao, 1 co canh bao" "khong nhin thay" "tran dau lap lai" \
  "khong phai UTF-8"; do
  grep -qF -- "$word" "$out/help" || fail "--help does not mention $word"
done
# Every mode on a line of its own.
for mode in "(khong doi so)" "--add-match [FILE]" "--recount [FILE] [-n]" "--check [FILE]" \
  "--standings [FILE]" "--html [FILE] [-o PAGE]" "--summary [FILE] [-o TXT]" \
  "--latest-date [FILE]" --help --version "--title TEXT" --full; do
  grep -qE -- "^  $(sed 's/[][()]/\\&/g' <<<"$mode")(  +[a-z(]|\$)" "$out/help" ||
    fail "--help has no line for $mode"
done
# The whole documentation where this system has it: the guide beside a Windows program.
case $prog in
  *.exe) docs="file HUONG-DAN.txt canh giaidau.exe" ;;
  *) docs='trang huong dan "man giaidau"' ;;
esac
grep -qF -- "Huong dan day du: $docs" "$out/help" || fail "--help does not point to $docs"
grep -q $'\r' "$out/help" && fail "--help has a CR in its line ends"
[ -e "$out/output.TXT" ] && fail "--help wrote output.TXT"

# An answer that cannot be written is not a success.
if [ -w /dev/full ] && [ -z "${run[1]:-}" ]; then
  for arg in --version --help; do
    (cd "$out" && exec "${run[@]}" "$arg") </dev/null >/dev/full 2>/dev/null
    status=$?
    [ "$status" -eq 1 ] || fail "$arg into a full device: exit status $status, expected 1"
  done
fi

# Each with the argument that is not understood where it stands.
while IFS='|' read -r args unknown; do
  if [ -z "$args" ]; then
    set -- ""  # one empty argument
  else
    read -r -a words <<<"$args"
    set -- "${words[@]}"
  fi
  run_with "$@"
  status=$?
  [ "$status" -eq 2 ] || fail "arguments '$args': exit status $status, expected 2"
  [ -s "$out/stdout" ] && fail "arguments '$args' wrote on standard output: $(head -c 200 "$out/stdout")"
  { printf 'giaidau: khong hieu doi so "%s"\n' "$unknown" && cat "$out/help"; } >"$out/expected"
  cmp -s "$out/expected" "$out/stderr" ||
    fail "arguments '$args': standard error is not the argument named and the usage: $(head -n 1 "$out/stderr")"
done <<'END'
-h|-h
--Version|--Version
--version --help|--help
GiaiDau.txt|GiaiDau.txt
--help x|x
--check a b|b
--standings a b|b
--html a b|b
--html -o|-o
--html a -o|-o
--html -o x -o y|-o
--html -o x a b|b
--kiểm|--kiểm
|
--check --bogus|--bogus
--check a --bogus|--bogus
--standings -x a|-x
--html --bogus -o p|--bogus
--check -o p|-o
--check -- a b|b
--help --|--
--add-match a b|b
--add-match -n|-n
--recount a b|b
--recount -n --dry-run|--dry-run
--recount -o p|-o
--check -n|-n
--html --dry-run|--dry-run
--summary a b|b
--summary -o x -o y|-o
--html --title|--title
--summary --title a --title b|--title
--standings --title a|--title
--check --title a|--title
--summary --full|--full
--html --full --full|--full
--standings --full|--full
--latest-date a b|b
--latest-date -o p|-o
END
# An empty file or page name, as a script's unset variable gives, names nothing.
run_with --check ""
status=$?
IFS= read -r first <"$out/stderr"
[ "$status" -eq 2 ] && [ "$first" = 'giaidau: khong hieu doi so ""' ] ||
  fail "--check with an empty name: exit status $status, said: $first"
run_with --html -o ""
status=$?
IFS= read -r first <"$out/stderr"
[ "$status" -eq 2 ] && [ "$first" = 'giaidau: khong hieu doi so "-o": ten trang sau "-o" de trong' ] ||
  fail "--html -o with an empty name: exit status $status, said: $first"
run_with --summary --title ""
status=$?
IFS= read -r first <"$out/stderr"
[ "$status" -eq 2 ] && [ "$first" = 'giaidau: khong hieu doi so "--title": ten giai sau "--title" de trong' ] ||
  fail "--summary --title with an empty name: exit status $status, said: $first"
# A name that would show wrongly or break a line is refused as the settings' is: nothing written.
run_with --summary -o s.txt --title $'Gi\xe2\x80\xaeai\x07'
status=$?
IFS= read -r first <"$out/stderr"
[ "$status" -eq 2 ] && [ "$first" = 'giaidau: khong hieu doi so "--title": ten giai co ky tu dieu khien \xE2\x80\xAE' ] ||
  fail "--summary --title with a bidirectional override: exit status $status, said: $first"
[ -e "$out/s.txt" ] && fail "--summary with a refused --title wrote its text"

# --check: the load's result on standard output, then every warning; nothing on standard error.
# Runs `--check ARGS...`, expecting the exit status and standard output given.
check_gives() {
  local expected_status=$1 expected=$2
  shift 2
  run_with --check "$@"
  status=$?
  [ "$status" -eq "$expected_status" ] ||
    fail "--check $*: exit status $status, expected $expected_status"
  printf '%s' "$expected" >"$out/expected"
  cmp -s "$out/expected" "$out/stdout" || fail "--check $*: printed $(cat -A "$out/stdout")"
  [ -s "$out/stderr" ] && fail "--check $* wrote on standard error: $(cat "$out/stderr")"
}
mkdir "$out/giai" || exit 2
printf '%s\n' 2 'Ha Noi FC#Ha Noi#HLV A' 0 'Hai Phong FC#Hai Phong#HLV B' 0 1 \
  '01/09/23#San A#Ha Noi FC#Hai Phong FC#1#0' >"$out/giai/GiaiDau.txt"
check_gives 0 'Doc file giai/GiaiDau.txt thanh cong: 2 doi bong, 0 cau thu, 1 tran dau, trong do 1 tran giua Hoang Anh Gia Lai, Ha Noi FC va Hai Phong FC
' giai/GiaiDau.txt
sed 's/^Ha Noi FC#/Ha Noi FC #/' "$out/giai/GiaiDau.txt" >"$out/giai/canh-bao.txt"
check_gives 1 'Doc file giai/canh-bao.txt thanh cong: 2 doi bong, 0 cau thu, 1 tran dau, trong do 1 tran giua Hoang Anh Gia Lai, Ha Noi FC va Hai Phong FC
Canh bao: dong 2: doi bong 1: ten "Ha Noi FC " gan giong ten "Ha Noi FC" (co dau cach o cuoi): bang diem (chuc nang 5) chi tinh ten viet dung tung chu "Ha Noi FC"; co nen go lai khong?
Canh bao: dong 2: doi bong 1: ten "Ha Noi FC " co dau cach o cuoi; co nen xoa khong?
Canh bao: dong 7: tran dau 1: doi "Ha Noi FC" khong co trong danh sach doi bong (khac dau cach; co phai "Ha Noi FC "?)
' giai/canh-bao.txt
# A name with letters outside the code page of an ANSI argv, as Windows would give it.
cp -- "$out/giai/GiaiDau.txt" "$out/giai/Giải đấu.txt" || exit 2
check_gives 0 'Doc file giai/Giải đấu.txt thanh cong: 2 doi bong, 0 cau thu, 1 tran dau, trong do 1 tran giua Hoang Anh Gia Lai, Ha Noi FC va Hai Phong FC
' "giai/Giải đấu.txt"
printf 'x\n' >"$out/giai/sai.txt"
check_gives 1 'Doc file giai/sai.txt khong thanh cong: dong 1: so doi bong: khong phai so nguyen: "x"
' giai/sai.txt
# The shipped samples draw no warning: one line, the summary.
for sample in "$examples"/GiaiDau*.txt; do
  cp -- "$sample" "$out/giai/" || exit 2
  name=giai/$(basename -- "$sample")
  run_with --check "$name"
  status=$?
  [ "$status" -eq 0 ] || fail "--check $name: exit status $status, expected 0"
  IFS= read -r first <"$out/stdout"
  case $first in "Doc file $name thanh cong: "*) ;; *) fail "--check $name printed: $first" ;; esac
  [ "$(wc -l <"$out/stdout")" -eq 1 ] || fail "--check $name warned: $(cat "$out/stdout")"
done
# After "--", a name that starts with "-" is a file, and every file name is shown escaped.
printf 'x\n' >"$out/giai/-a.txt"
(cd "$out/giai" && wine_flake_run /dev/null "$out/stdout" "$out/stderr" "${run[@]}" --check -- -a.txt)
status=$?
[ "$status" -eq 1 ] || fail "--check -- -a.txt: exit status $status, expected 1"
printf 'Doc file -a.txt khong thanh cong: dong 1: so doi bong: khong phai so nguyen: "x"\n' |
  cmp -s - "$out/stdout" || fail "--check -- -a.txt printed: $(cat -A "$out/stdout")"
for mode in --standings --html; do
  run_with "$mode" -- $'giai/x\ty.txt'
  status=$?
  [ "$status" -eq 1 ] || fail "$mode with a tab in the file name: exit status $status, expected 1"
  # Then the folder looked in, which differs from run to run (and under Wine), in full. Windows
  # allows no tab in a name: there the path holds something that is not a file, not nothing.
  IFS= read -r first <"$out/stderr"
  [ "$first" = 'Mo file giai/x\ty.txt khong thanh cong. Vui long kiem tra lai duong dan' ] &&
    grep -qE '^(Khong co file )?x\\ty\.txt trong thu muc ".+giai"' "$out/stderr" ||
    fail "$mode with a tab in the file name said: $(cat -A "$out/stderr")"
done
# Without FILE: GiaiDau.txt in the working folder, which has none; standard error says where.
run_with --check
status=$?
[ "$status" -eq 1 ] || fail "--check without FILE: exit status $status, expected 1"
printf 'Mo file GiaiDau.txt khong thanh cong. Vui long kiem tra lai duong dan\n' |
  cmp -s - "$out/stdout" || fail "--check without FILE printed: $(cat -A "$out/stdout")"
grep -qE "^Khong co file GiaiDau\\.txt trong thu muc \".+$(basename -- "$out")\"\$" "$out/stderr" ||
  fail "--check without FILE said on standard error: $(cat -A "$out/stderr")"
# A file where a folder of the path belongs: nothing is there, whatever the system's error.
if [ -z "${run[1]:-}" ]; then
  run_with --check giai/-a.txt/GiaiDau.txt
  grep -qxE 'Khong co thu muc ".+/giai/-a\.txt"' "$out/stderr" ||
    fail "--check through a file said on standard error: $(cat -A "$out/stderr")"
fi
if [ -w /dev/full ] && [ -z "${run[1]:-}" ]; then
  (cd "$out" && exec "${run[@]}" --check giai/GiaiDau.txt) </dev/null >/dev/full 2>/dev/null
  status=$?
  [ "$status" -eq 1 ] || fail "--check into a full device: exit status $status, expected 1"
fi
[ -e "$out/output.TXT" ] && fail "--check wrote output.TXT"

if [ "$failed" -ne 0 ]; then
  echo "cli arguments: FAILED"
  exit 1
fi
echo "cli arguments: ok"
