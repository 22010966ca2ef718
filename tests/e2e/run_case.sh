#!/usr/bin/env bash
# Runs one transcript case against the program and compares what it printed and wrote.
# Usage: run_case.sh PROGRAM CASE_DIR      (the rules of a case folder are in README.md)
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 PROGRAM CASE_DIR" >&2
  exit 2
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prog=$(realpath -- "$1") || exit 2
case_dir=$(realpath -- "$2") || exit 2
menu_file=${E2E_MENU:-$here/menu.txt}
time_limit=${E2E_TIMEOUT:-10}
# A cross-built program runs through its emulator (E2E_EMULATOR=wine); a setup can test E2E_WINE.
emulator=()
if [ -n "${E2E_EMULATOR:-}" ]; then
  emulator=("$E2E_EMULATOR")
  case $(basename -- "$E2E_EMULATOR") in wine*) export E2E_WINE=1 ;; esac
fi
name=$(basename -- "$case_dir")

for f in "$prog" "$case_dir/stdin" "$case_dir/stdout" "$menu_file"; do
  if [ ! -e "$f" ]; then
    echo "e2e $name: missing $f" >&2
    exit 2
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/giaidau-e2e.XXXXXX") || exit 2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/giaidau-e2e-cmp.XXXXXX") || exit 2
cleanup() {
  # A case may leave a folder without write or search bits; make it removable.
  chmod -R u+rwX "$work" 2>/dev/null
  rm -rf -- "$work" "$scratch"
}
trap cleanup EXIT

# Expands each line that is exactly @MENU into the menu text; the line break after it is dropped.
# Byte for byte, NUL bytes included (a shell `read` would drop them).
expand_expected() {
  perl -e 'open(my $m, "<", $ARGV[0]) or die "menu: $!\n"; local $/; my $menu = <$m>;
    my $t = <STDIN> // ""; $t =~ s/^\@MENU(?:\n|\z)/$menu/mg; print $t' "$menu_file"
}

# Describes what stands at a path, so a change of kind, target or content shows.
describe_path() {
  local p=$1
  if [ -L "$p" ]; then
    printf 'symlink to %s\n' "$(readlink -- "$p")"
  elif [ -d "$p" ]; then
    printf 'folder holding: %s\n' "$(find "$p" -mindepth 1 -printf '%P\n' | sort | tr '\n' ' ')"
  elif [ -f "$p" ]; then
    printf 'regular file, %s bytes, sha256 %s\n' "$(wc -c <"$p")" "$(sha256sum <"$p" | cut -d' ' -f1)"
  elif [ -e "$p" ]; then
    printf 'other file\n'
  else
    printf 'nothing\n'
  fi
}

show_diff() {
  local what=$1 expected=$2 actual=$3
  echo "---- $what differs (cat -A view: \$ ends a line, ^I is a tab, a last line without \$ lacks its line break)"
  diff -u --label "expected $what" --label "actual $what" <(cat -A -- "$expected") <(cat -A -- "$actual")
}

# Only the input file goes into the working folder: the program must not see the expectations.
if [ -e "$case_dir/GiaiDau.txt" ]; then
  cp -- "$case_dir/GiaiDau.txt" "$work/GiaiDau.txt" || exit 2
fi
if [ -f "$case_dir/setup" ]; then
  (cd "$work" && E2E_REPO=$(cd "$here/../.." && pwd) bash "$case_dir/setup")
  setup_status=$?
  if [ "$setup_status" -eq 77 ]; then
    # The setup said why on its standard output or error: this machine cannot make the case.
    echo "e2e $name: skipped"
    exit 77
  elif [ "$setup_status" -ne 0 ]; then
    echo "e2e $name: setup failed" >&2
    exit 2
  fi
fi
# Resource limits for the program alone, as arguments to the shell's ulimit (e.g. "-f 4").
limits=()
if [ -f "$case_dir/ulimit" ]; then
  if [ -n "${E2E_WINE:-}" ]; then
    # Windows has no such limits; under Wine they would hit Wine itself (SIGXFSZ ends it).
    echo "e2e $name: skipped: resource limits do not apply to a Windows program"
    exit 77
  fi
  read -r -a limits <"$case_dir/ulimit"
fi
before=$(describe_path "$work/output.TXT")

(cd "$work" && { [ ${#limits[@]} -eq 0 ] || ulimit "${limits[@]}"; } && exec timeout -k 2 "$time_limit" "${emulator[@]}" "$prog") <"$case_dir/stdin" >"$scratch/stdout" 2>"$scratch/stderr"
status=$?

expected_status=0
if [ -f "$case_dir/exit_status" ]; then
  expected_status=$(tr -d ' \n' <"$case_dir/exit_status")
fi

failed=0
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
  echo "---- the program did not end within ${time_limit}s (exit status $status)"
  failed=1
elif [ "$status" -ne "$expected_status" ]; then
  echo "---- exit status $status, expected $expected_status"
  failed=1
fi

expand_expected <"$case_dir/stdout" >"$scratch/expected_stdout"
if ! cmp -s "$scratch/expected_stdout" "$scratch/stdout"; then
  show_diff stdout "$scratch/expected_stdout" "$scratch/stdout"
  failed=1
fi

if [ -f "$case_dir/output.TXT" ]; then
  if [ -L "$work/output.TXT" ] || [ ! -f "$work/output.TXT" ]; then
    echo "---- output.TXT should be a regular file, found: $(describe_path "$work/output.TXT")"
    failed=1
  elif ! cmp -s "$case_dir/output.TXT" "$work/output.TXT"; then
    show_diff output.TXT "$case_dir/output.TXT" "$work/output.TXT"
    failed=1
  fi
else
  after=$(describe_path "$work/output.TXT")
  if [ "$before" != "$after" ]; then
    echo "---- output.TXT should be left as it was: before the run $before, after it $after"
    failed=1
  fi
fi

if [ "$failed" -ne 0 ]; then
  if [ -s "$scratch/stderr" ]; then
    echo "---- standard error of the program:"
    cat -- "$scratch/stderr"
  fi
  echo "e2e $name: FAILED"
  exit 1
fi
echo "e2e $name: ok"
