#!/usr/bin/env bash
# The command line: --version and --help answer on standard output with status 0; any other
# argument gets the usage on standard error and status 2, and no menu.
# Usage: arguments_test.sh VERSION PROGRAM [EMULATOR...]
set -uo pipefail
version=$1
prog=$(realpath -- "$2") || exit 2
shift 2
run=("$@" "$prog")
out=$(mktemp -d "${TMPDIR:-/tmp}/giaidau-cli.XXXXXX") || exit 2
trap 'rm -rf -- "$out"' EXIT
failed=0
fail() {
  echo "---- $*"
  failed=1
}

# Runs the program with the given arguments and empty input, in an empty folder.
run_with() {
  (cd "$out" && exec "${run[@]}" "$@") </dev/null >"$out/stdout" 2>"$out/stderr"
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
[ "$first" = "Cach dung: giaidau [--help | --version]" ] || fail "--help starts with: $first"
for word in GiaiDau.txt output.TXT README.md "0 thoat" "6 tim cau thu"; do
  grep -qF -- "$word" "$out/help" || fail "--help does not mention $word"
done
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

for args in "-h" "--Version" "--version --help" "GiaiDau.txt" "--help x" ""; do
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
  cmp -s "$out/help" "$out/stderr" || fail "arguments '$args': standard error is not the usage"
done

if [ "$failed" -ne 0 ]; then
  echo "cli arguments: FAILED"
  exit 1
fi
echo "cli arguments: ok"
