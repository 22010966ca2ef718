#!/usr/bin/env bash
# Runs one whole session under address-space limits (ulimit -v) from too tight for the records to
# ample. Whatever the limit, the program never dies by a signal: it shows the menu and ends with
# the farewell, or, when its records do not fit at all, prints the out-of-memory message and the
# farewell only, and exits with status 1.
# Usage: address_space_sweep.sh PROGRAM
set -uo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 PROGRAM" >&2
  exit 2
fi
prog=$(realpath -- "$1") || exit 2
work=$(mktemp -d "${TMPDIR:-/tmp}/giaidau-sweep.XXXXXX") || exit 2
trap 'rm -rf -- "$work"' EXIT
cd "$work" || exit 2

message='Khong du bo nho de thuc hien chuc nang nay'
farewell='Cam on thay co va cac ban da su dung chuong trinh'

# Forty teams of a hundred players, names long enough to need storage of their own: after the
# records, the load needs a few hundred KiB more, where the limits of the sweep fall.
{
  echo 40
  for t in $(seq 1 40); do
    echo "Doi bong so $t co ten that dai#Dia phuong $t#Huan luyen vien $t"
    echo 100
    for p in $(seq 1 100); do
      echo "Cau thu so $p cua doi $t ten dai#0000000$p#Viet Nam#01/01/00#1m75#Tien dao#$((60 + p))"
    done
  done
  echo 3
  echo "05/03/23#San A#Hoang Anh Gia Lai#Ha Noi FC#2#1"
  echo "06/03/23#San B#Ha Noi FC#Hai Phong FC#1#1"
  echo "07/03/23#San C#Doi bong so 1 co ten that dai#Doi bong so 2 co ten that dai#0#3"
} >GiaiDau.txt
printf '1\n2\n3\n4\nDoi bong so 7 co ten that dai\n5\n6\nCau thu so 9 cua doi 3 ten dai\n0\n' >session

# Runs the session under a limit in KiB; prints the outcome: full (no message), partial (the
# message mid-session, the farewell at the end), norecords, or bad with the reason.
outcome() {
  rm -f output.TXT
  (ulimit -v "$1" && exec "$prog") <session >out 2>err
  local status=$?
  if [ "$status" -eq 0 ] && [[ "$(tail -n 1 out)" == *"Nhap lua chon: $farewell" ]]; then
    if grep -q "$message" out; then echo partial; else echo full; fi
  elif [ "$status" -eq 1 ] && [ "$(cat out)" = "$message"$'\n'"$farewell" ]; then
    echo norecords
  else
    echo "bad (exit status $status, last line: $(tail -n 1 out | head -c 100))"
  fi
}

# The smallest limit in [lo, hi] whose outcome is not one of the given ones, by bisection.
first_not() {
  local lo=$1 hi=$2
  shift 2
  while [ "$lo" -lt "$hi" ]; do
    local mid=$(((lo + hi) / 2)) got
    got=$(outcome "$mid")
    if [[ " $* " == *" ${got%% *} "* ]]; then lo=$((mid + 1)); else hi=$mid; fi
  done
  echo "$lo"
}

ample=$((1024 * 1024))
[ "$(outcome $ample)" = full ] || { echo "the session fails even with $ample KiB: $(outcome $ample)"; exit 1; }
# Below `records` the records do not fit. Just above, the rest of the session may run out at
# any point; where exactly depends on the machine, so every outcome but a death is accepted.
records=$(first_not 1024 $ample norecords bad)
limits="$((records - 1024)) $((records - 64)) $((records - 1)) $(seq "$records" 16 $((records + 512)))
  $((records + 1024)) $((records + 4096)) $ample"

failed=0
declare -A seen
for kib in $limits; do
  got=$(outcome "$kib")
  seen[${got%% *}]=$((${seen[${got%% *}]:-0} + 1))
  case $got in
    bad*)
      echo "ulimit -v $kib: $got"
      failed=1
      ;;
  esac
done
for kind in norecords full; do
  if [ -z "${seen[$kind]:-}" ]; then
    echo "no limit of the sweep gave the outcome '$kind'"
    failed=1
  fi
done
# Tighter still, where the program may not even start: from there on, the menu and every mode
# either do not start (the system's loader or C library says so, status 127) or say they are out
# of memory; none is ended by a signal, as the C++ library's own end would be ("terminate
# called without an active exception").
tight() {
  local kib=$1
  shift
  (ulimit -v "$kib" && exec "$prog" "$@") <session >out 2>err
  local status=$?
  if [ "$status" -eq 127 ]; then
    echo nostart
  elif grep -q "$message" out err; then
    echo oom
  elif [ "$status" -lt 128 ]; then
    echo ran
  else
    echo "bad (exit status $status: $(head -c 100 err))"
  fi
}
lo=1024
hi=$records
while [ "$lo" -lt "$hi" ]; do
  mid=$(((lo + hi) / 2))
  if [ "$(tight "$mid" --check GiaiDau.txt)" = nostart ]; then lo=$((mid + 1)); else hi=$mid; fi
done
starts=$lo
for mode in "" --check --standings --html; do
  for kib in $(seq $((starts - 64)) 8 $((starts + 1024))); do
    # shellcheck disable=SC2086 # no mode is the menu: no argument at all
    got=$(tight "$kib" $mode ${mode:+GiaiDau.txt})
    case $got in
      bad*)
        echo "ulimit -v $kib, mode '${mode:-menu}': $got"
        failed=1
        ;;
    esac
  done
done
echo "the program starts from $starts KiB"

echo "records fit from $records KiB; outcomes: norecords ${seen[norecords]:-0}," \
  "partial ${seen[partial]:-0}, full ${seen[full]:-0}"
[ "$failed" -eq 0 ] && echo "address-space sweep: ok"
exit "$failed"
