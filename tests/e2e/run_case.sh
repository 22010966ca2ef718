#!/usr/bin/env bash
# Runs one transcript case against the program and compares what it printed and wrote.
# Usage: run_case.sh PROGRAM CASE_DIR      (the rules of a case folder are in README.md)
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 PROGRAM CASE_DIR" >&2
  exit 2
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../wine_flake.sh
source "$here/../wine_flake.sh"
prog=$(realpath -- "$1") || exit 2
case_dir=$(realpath -- "$2") || exit 2
menu_file=${E2E_MENU:-$here/menu.txt}
time_limit=${E2E_TIMEOUT:-10}
# A cross-built program runs through its emulator (E2E_EMULATOR=wine); a setup can test E2E_WINE.
emulator=()
if [ -n "${E2E_EMULATOR:-}" ]; then
  emulator=("$E2E_EMULATOR")
  if wine_flake_is_wine "$E2E_EMULATOR"; then export E2E_WINE=1; fi
fi
name=$(basename -- "$case_dir")

for f in "$prog" "$case_dir/stdout" "$menu_file"; do
  if [ ! -e "$f" ]; then
    echo "e2e $name: missing $f" >&2
    exit 2
  fi
done

# The inputs: GiaiDau.txt and/or GiaiDau.<variant>.txt, stdin and/or stdin.<variant>. Every pair
# of them is one run against the same expectations.
shopt -s nullglob
inputs=()
for f in "$case_dir/GiaiDau.txt" "$case_dir"/GiaiDau.*.txt; do
  if [ -e "$f" ]; then inputs+=("$(basename -- "$f")"); fi
done
if [ ${#inputs[@]} -eq 0 ]; then inputs=(""); fi
stdins=()
for f in "$case_dir/stdin" "$case_dir"/stdin.*; do
  if [ -e "$f" ]; then stdins+=("$(basename -- "$f")"); fi
done
shopt -u nullglob
if [ ${#stdins[@]} -eq 0 ]; then
  echo "e2e $name: missing $case_dir/stdin" >&2
  exit 2
fi

# Prints why this machine cannot offer what a case needs, or nothing when it can.
missing() {
  local probe
  case $1 in
    root) [ "$(id -u)" -eq 0 ] || echo "it must run as root" ;;
    non-root) [ "$(id -u)" -ne 0 ] || echo "it must run as a user other than root" ;;
    proc)
      if ! [ -f /proc/self/cmdline ] || [ -s /proc/self/cmdline ] ||
        [ "$(head -c 1 /proc/self/cmdline | wc -c)" -ne 1 ]; then
        echo "it needs /proc, whose files hold bytes but show a size of 0"
      fi
      ;;
    dev-full) [ -c /dev/full ] || echo "it needs the device /dev/full" ;;
    dev-zero) [ -c /dev/zero ] || echo "it needs the device /dev/zero" ;;
    fifo | sparse-files)
      probe=$(mktemp -d "${TMPDIR:-/tmp}/giaidau-e2e-probe.XXXXXX") || return 2
      if [ "$1" = fifo ]; then
        mkfifo "$probe/f" 2>/dev/null || echo "it cannot make a FIFO in ${TMPDIR:-/tmp}"
      elif ! truncate -s 1G "$probe/f" 2>/dev/null ||
        (($(stat -c '%b * %B' "$probe/f") > 1048576)); then
        echo "it needs sparse files in ${TMPDIR:-/tmp}"
      fi
      rm -rf -- "$probe"
      ;;
    *)
      echo "unknown need '$1'"
      return 2
      ;;
  esac
}
if [ -f "$case_dir/needs" ]; then
  for need in $(cat -- "$case_dir/needs"); do
    why=$(missing "$need")
    if [ $? -eq 2 ]; then
      echo "e2e $name: $why in $case_dir/needs" >&2
      exit 2
    elif [ -n "$why" ]; then
      echo "e2e $name: skipped, $why"
      exit 77
    fi
  done
fi

scratch_dirs=()
cleanup() {
  # A case may leave a folder without write or search bits; make it removable.
  if [ ${#scratch_dirs[@]} -gt 0 ]; then
    chmod -R u+rwX "${scratch_dirs[@]}" 2>/dev/null
    rm -rf -- "${scratch_dirs[@]}"
  fi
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

# One run: the case's GiaiDau input $1 (empty for none) and standard input $2; $3 names the run.
# Exit status as the script's own. Under Wine, a run that failed as Wine fails (wine_flake.sh) is
# made once more from the start, in new folders.
run_one() {
  flake_kind=""
  attempt "$@" first
  local rc=$?
  if [ -z "$flake_kind" ]; then return "$rc"; fi
  wine_flake_note "$flake_kind" "$flake_log" "e2e $3"
  attempt "$@" again
}

# One attempt of run_one, the first or again ($4). On the first, a failure that shows one of
# Wine's signatures sets flake_kind and flake_log (Wine's error channel of the run) and returns
# 1 without a report: run_one says so and tries again.
attempt() {
  local input=$1 stdin_file=$2 label=$3 which=$4
  local work scratch
  work=$(mktemp -d "${TMPDIR:-/tmp}/giaidau-e2e.XXXXXX") || return 2
  scratch_dirs+=("$work")
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/giaidau-e2e-cmp.XXXXXX") || return 2
  scratch_dirs+=("$scratch")

  # Only the input file goes into the working folder: the program must not see the expectations.
  if [ -n "$input" ]; then
    cp -- "$case_dir/$input" "$work/GiaiDau.txt" || return 2
  fi
  # Standard input is read from a copy outside the working folder, which a setup may replace.
  local stdin_path=$scratch/$stdin_file
  cp -- "$case_dir/$stdin_file" "$stdin_path" || return 2
  if [ -f "$case_dir/setup" ]; then
    (cd "$work" && E2E_REPO=$(cd "$here/../.." && pwd) E2E_STDIN=$stdin_path bash "$case_dir/setup")
    local setup_status=$?
    if [ "$setup_status" -eq 77 ]; then
      # The setup said why on its standard output or error: this machine cannot make the case.
      echo "e2e $label: skipped"
      return 77
    elif [ "$setup_status" -ne 0 ]; then
      echo "e2e $label: setup failed" >&2
      return 2
    fi
  fi
  # Resource limits for the program alone, as arguments to the shell's ulimit (e.g. "-f 4").
  local limits=()
  if [ -f "$case_dir/ulimit" ]; then
    if [ -n "${E2E_WINE:-}" ]; then
      # Windows has no such limits; under Wine they would hit Wine itself (SIGXFSZ ends it).
      echo "e2e $label: skipped: resource limits do not apply to a Windows program"
      return 77
    fi
    read -r -a limits <"$case_dir/ulimit"
  fi
  local before
  before=$(describe_path "$work/output.TXT")

  # Wine's error channel on, its lines kept apart from the program's standard error.
  local debug=()
  if [ -n "${E2E_WINE:-}" ]; then debug=(env WINEDEBUG=-all,err+all); fi
  (cd "$work" && { [ ${#limits[@]} -eq 0 ] || ulimit "${limits[@]}"; } && exec "${debug[@]}" timeout -k 2 "$time_limit" "${emulator[@]}" "$prog") <"$stdin_path" >"$scratch/stdout" 2>"$scratch/stderr"
  local status=$?
  if [ -n "${E2E_WINE:-}" ]; then wine_flake_split "$scratch/stderr" "$scratch/wine.log"; fi

  local expected_status=0
  if [ -f "$case_dir/exit_status" ]; then
    expected_status=$(tr -d ' \n' <"$case_dir/exit_status")
  fi

  local failed=0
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
    local after
    after=$(describe_path "$work/output.TXT")
    if [ "$before" != "$after" ]; then
      echo "---- output.TXT should be left as it was: before the run $before, after it $after"
      failed=1
    fi
  fi

  # Standard error is compared only where the case expects something of it; @DIR stands for the
  # working folder as the program finds it, links resolved.
  if [ -f "$case_dir/stderr" ]; then
    local dir
    dir=$(cd "$work" && pwd -P) || return 2
    perl -pe 'BEGIN { $dir = shift } s/\@DIR/$dir/g' "$dir" <"$case_dir/stderr" >"$scratch/expected_stderr"
    if ! cmp -s "$scratch/expected_stderr" "$scratch/stderr"; then
      show_diff "standard error" "$scratch/expected_stderr" "$scratch/stderr"
      failed=1
    fi
  fi

  if [ "$failed" -ne 0 ] && [ -n "${E2E_WINE:-}" ]; then
    local whole=no
    if cmp -s "$scratch/expected_stdout" "$scratch/stdout"; then whole=yes; fi
    flake_kind=$(wine_flake_kind "$status" "$scratch/stdout" "$scratch/stderr" "$whole")
    if [ -n "$flake_kind" ] && [ "$which" = first ]; then
      flake_log=$scratch/wine.log
      return 1
    elif [ -n "$flake_kind" ]; then
      echo "---- Wine failed ($flake_kind) again: the failure stands"
    fi
  fi
  if [ -s "$scratch/wine.log" ]; then
    echo "---- Wine's error channel (WINEDEBUG=err+all):"
    cat -- "$scratch/wine.log"
  fi
  if [ "$failed" -ne 0 ]; then
    if [ -s "$scratch/stderr" ]; then
      echo "---- standard error of the program:"
      cat -- "$scratch/stderr"
    fi
    echo "e2e $label: FAILED"
    return 1
  fi
  echo "e2e $label: ok"
}

# A broken run outranks a failed one, which outranks a skipped one.
worst=0
runs=0
bad=()
for input in "${inputs[@]}"; do
  for stdin_file in "${stdins[@]}"; do
    label=$name
    variant=()
    if [ ${#inputs[@]} -gt 1 ]; then variant+=("$input"); fi
    if [ ${#stdins[@]} -gt 1 ]; then variant+=("$stdin_file"); fi
    if [ ${#variant[@]} -gt 0 ]; then label="$name [${variant[*]}]"; fi
    run_one "$input" "$stdin_file" "$label"
    rc=$?
    runs=$((runs + 1))
    if [ "$rc" -ne 0 ]; then bad+=("${variant[*]}"); fi
    case $rc in
      2) worst=2 ;;
      1) if [ "$worst" -ne 2 ]; then worst=1; fi ;;
      77) if [ "$worst" -eq 0 ]; then worst=77; fi ;;
    esac
  done
done
if [ "$runs" -gt 1 ]; then
  if [ ${#bad[@]} -eq 0 ]; then
    echo "e2e $name: all $runs inputs ok"
  else
    listed=$(printf ' [%s]' "${bad[@]}")
    echo "e2e $name: ${#bad[@]} of $runs inputs not ok:$listed"
  fi
fi
exit "$worst"
