# shellcheck shell=bash
# Sourced by the tests that run the Windows program under Wine. Wine itself fails now and then on
# a loaded machine, in two ways that a replay of the same run never shows:
#   silent   the process prints nothing at all and exits 1 (about once in 1,000 runs);
#   dl-fini  it exits 127 after the program's whole output, with "Inconsistency detected by
#            ld.so: dl-fini.c" on standard error (the Unix loader failing as Wine's process
#            ends; about once in 1,500 runs of the menu).
# For those two only, a test runs the same thing once more and says so in its log, with Wine's
# own error channel (WINEDEBUG=err+all) of the failed run; every other failure stays a failure.
# The runs set it as "-all,err+all", the same for Wine: Debian's wine script takes a setting
# without "-all" for a debugging session and prints a hint of its own about wine32.

wine_flake_ld_so="Inconsistency detected by ld.so: dl-fini.c"

# Whether "$1" (an emulator) is Wine.
wine_flake_is_wine() {
  case $(basename -- "${1:-}") in wine*) return 0 ;; *) return 1 ;; esac
}

# Moves Wine's own lines ("0024:err:module:..." and the like) out of the standard error file $1
# into the file $2, so that the program's standard error is compared alone.
wine_flake_split() {
  local err=$1 wine_log=$2 pattern='^[0-9a-f]{4}(:[0-9a-f]{4})?:(err|fixme|warn|trace):'
  grep -aE -- "$pattern" "$err" >"$wine_log"
  if [ -s "$wine_log" ]; then
    grep -avE -- "$pattern" "$err" >"$err.program"
    mv -- "$err.program" "$err"
  fi
}

# Prints which of the two signatures a finished run shows, or nothing: its exit status $1, its
# standard output file $2 and standard error file $3 (Wine's lines already split off), and $4,
# yes when that standard output is known to be the program's whole output.
wine_flake_kind() {
  local status=$1 out=$2 err=$3 whole=$4
  if [ "$status" -eq 1 ] && [ ! -s "$out" ] && [ ! -s "$err" ]; then
    echo silent
  elif [ "$status" -eq 127 ] && [ "$whole" = yes ] && grep -qaF -- "$wine_flake_ld_so" "$err"; then
    echo dl-fini
  fi
}

# Says in the log that a run failed as Wine fails, with Wine's errors from the file $2, before
# it is run once more; $1 is the signature, $3 names the run.
wine_flake_note() {
  local kind=$1 wine_log=$2 what=$3
  echo "---- $what: Wine failed ($kind), not the program; running it once more"
  if [ -s "$wine_log" ]; then
    echo "---- Wine's error channel (WINEDEBUG=err+all) of that run:"
    cat -- "$wine_log"
  else
    echo "---- Wine's error channel (WINEDEBUG=err+all) of that run was empty"
  fi
}

# wine_flake_run [--before FUNCTION] IN OUT ERR COMMAND...
# Runs COMMAND with standard input from the file IN, standard output to the file OUT and
# standard error to the file ERR, and returns its exit status; FUNCTION, if given, is called
# before each run (to put back what a run changes). When the command's first word is Wine, its
# error channel is on, its lines are taken out of ERR (and shown in the log), and a run that
# failed in one of the two ways is run once more, from the same input. As the caller cannot tell
# here whether the output was whole, a failure at the end (dl-fini) counts as Wine's only when
# the second run prints the same bytes; otherwise the first run's result stands.
wine_flake_run() {
  local before=:
  if [ "$1" = --before ]; then
    before=$2
    shift 2
  fi
  local in=$1 out=$2 err=$3
  shift 3
  "$before" || return 2
  if ! wine_flake_is_wine "$1"; then
    "$@" <"$in" >"$out" 2>"$err"
    return
  fi
  local status kind
  WINEDEBUG=-all,err+all "$@" <"$in" >"$out" 2>"$err"
  status=$?
  wine_flake_split "$err" "$err.wine"
  kind=$(wine_flake_kind "$status" "$out" "$err" yes)
  if [ -z "$kind" ]; then
    if [ -s "$err.wine" ]; then
      echo "---- Wine's error channel (WINEDEBUG=err+all) of a run of ${*:2}:"
      cat -- "$err.wine"
    fi
    return "$status"
  fi
  wine_flake_note "$kind" "$err.wine" "a run of ${*:2}"
  cp -- "$out" "$out.first" && cp -- "$err" "$err.first" || return 2
  local again
  "$before" || return 2
  WINEDEBUG=-all,err+all "$@" <"$in" >"$out" 2>"$err"
  again=$?
  wine_flake_split "$err" "$err.wine"
  if [ -s "$err.wine" ]; then
    echo "---- Wine's error channel (WINEDEBUG=err+all) of the second run:"
    cat -- "$err.wine"
  fi
  if [ "$kind" = dl-fini ] && ! cmp -s "$out" "$out.first"; then
    echo "---- the second run printed other bytes: the first run's output was not whole, its failure stands"
    mv -- "$out.first" "$out" && mv -- "$err.first" "$err"
    return "$status"
  fi
  rm -f -- "$out.first" "$err.first"
  return "$again"
}
