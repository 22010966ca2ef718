#!/usr/bin/env bash
# The full-capacity benchmark: builds the binary as the README does (RelWithDebInfo), generates
# the full GiaiDau.txt in a temp working folder, and measures one session on it (instructions,
# wall-time ratio, peak RSS), the report modes against a load and a listing (choice 1 then 2),
# then the microbenchmarks. A benchmark, not a test: CI does not run it.
#
# Usage: bash bench/run.sh [build-dir]      (default: build-bench in the repo)
# Environment: BENCH_PAIRS (timed pairs, default 21), BENCH_CPU_RUNS (rounds of the CPU-time
# runs, default 31), BENCH_BASELINE (another build's giaidau, measured in the same CPU rounds),
# BENCH_MICRO=0 skips the microbenchmarks,
# BENCH_CMAKE_ARGS adds configure options (e.g. "-DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON").
# Exit status: 0 when all six targets pass, 1 when one fails, 2 when it could not measure.
set -euo pipefail
export LC_ALL=C

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build-bench}
# The measuring runs in a temp folder: a relative build folder means one under the caller's.
case $build in /*) ;; *) build=$PWD/$build ;; esac
pairs=${BENCH_PAIRS:-21}
cpu_runs=${BENCH_CPU_RUNS:-31}
baseline=${BENCH_BASELINE:-}
if [ -n "$baseline" ]; then baseline=$(realpath -- "$baseline") || exit 2; fi
warmup=3

max_ir=32200000
max_ratio=2.0
max_rss_kib=12288 # 12 MiB
max_mode_factor=2 # --standings and --html, each against a load and a listing
max_season_factor=2 # --standings on the long season, per byte, against the full-capacity file's

die() {
  echo "run.sh: $*" >&2
  exit 2
}
if [ -n "$baseline" ] && [ ! -x "$baseline" ]; then die "BENCH_BASELINE is not a program: $baseline"; fi
for tool in cmake valgrind /usr/bin/time; do
  command -v "$tool" >/dev/null 2>&1 || die "needs $tool"
done

# --- build -------------------------------------------------------------------------------------
gen=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then gen=(-G Ninja); fi
read -r -a extra <<<"${BENCH_CMAKE_ARGS:-}"
targets=(giaidau giaidau_gen giaidau_do_cpu giaidau_san)
micro=OFF
if [ "${BENCH_MICRO:-1}" != 0 ]; then
  targets+=(giaidau_micro)
  micro=ON
fi
# Only the program and the generator: no test, so neither GoogleTest nor Python is needed.
cmake -S "$repo" -B "$build" "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DGIAIDAU_BENCH=ON -DGIAIDAU_BENCH_MICRO=$micro "${extra[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >/dev/null
bin=$build/giaidau

# --- the file and the session ------------------------------------------------------------------
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
{
  read -r team
  read -r player
} < <("$build/bench/giaidau_gen" GiaiDau.txt)
printf '1\n2\n3\n5\n4\n%s\n6\n%s\n0\n' "$team" "$player" >session.txt
file_bytes=$(wc -c <GiaiDau.txt)

# The figures mean something only if the session did all its work: check that once, untimed.
"$bin" <session.txt >session.out
for expected in \
  "Da thuc hien doc thong tin doi bong va tran dau tu file GiaiDau.txt thanh cong" \
  "Ghi danh sach doi bong va tran dau vao file output.txt thanh cong" \
  "Ghi thong tin diem cac doi bong o thoi diem hien tai vao file output.txt thanh cong" \
  "THONG TIN DOI BONG CO TEN $team CAN TIM" \
  "Ho ten: $player"; do
  grep -qF -- "$expected" session.out || die "the session did not print: $expected"
done
stdout_bytes=$(wc -c <session.out)
report_bytes=$(wc -c <output.TXT)
printf '1\n2\n0\n' >listing.txt
"$bin" --standings GiaiDau.txt >standings.out 2>/dev/null || die "--standings failed"
grep -q '^|100 *|' standings.out || die "--standings did not rank 100 teams"
"$bin" --html GiaiDau.txt >page.html 2>/dev/null || die "--html failed"
[ "$(tail -n 1 page.html)" = "</html>" ] || die "--html did not finish its page"
page_bytes=$(wc -c <page.html)
# The long season the report modes take, beside the menu's full capacity.
"$build/bench/giaidau_gen" Mua.txt --season >/dev/null
"$bin" --standings Mua.txt >season.out 2>/dev/null || die "--standings failed on the long season"
[ "$(grep -c '^|[0-9]' season.out)" -eq 1000 ] || die "--standings did not rank 1000 teams"
season_bytes=$(wc -c <Mua.txt)

# --- instructions ------------------------------------------------------------------------------
callgrind_ir() { # input file, arguments -> total Ir of one run
  local input=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file=callgrind.out "$bin" "$@" <"$input" >/dev/null 2>callgrind.log ||
    die "valgrind failed: $(tail -3 callgrind.log)"
  awk '/^(summary|totals):/ { print $2; exit }' callgrind.out
}
ir_session=$(callgrind_ir session.txt)
ir_quit=$(callgrind_ir /dev/null)
ir_listing=$(callgrind_ir listing.txt)
ir_standings=$(callgrind_ir /dev/null --standings GiaiDau.txt)
ir_html=$(callgrind_ir /dev/null --html GiaiDau.txt)
ir_season=$(callgrind_ir /dev/null --standings Mua.txt)
max_mode_ir=$((max_mode_factor * ir_listing))

# --- wall time ---------------------------------------------------------------------------------
# EPOCHREALTIME is read by the shell itself, so the timer adds no process of its own.
usec() { echo "${1/./}"; }
run_session() { "$bin" <session.txt >/dev/null; }
run_quit() { "$bin" </dev/null >/dev/null; }
: >times.txt
for ((i = 0; i < warmup + pairs; i++)); do
  t0=$EPOCHREALTIME
  run_session
  t1=$EPOCHREALTIME
  run_quit
  t2=$EPOCHREALTIME
  if ((i >= warmup)); then
    echo "$(($(usec "$t1") - $(usec "$t0"))) $(($(usec "$t2") - $(usec "$t1")))" >>times.txt
  fi
done
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio_median=$(awk '{ printf "%.4f\n", $1 / $2 }' times.txt | median)
ratio_min=$(awk '{ printf "%.4f\n", $1 / $2 }' times.txt | sort -g | head -1)
ratio_max=$(awk '{ printf "%.4f\n", $1 / $2 }' times.txt | sort -g | tail -1)
us_session=$(awk '{ print $1 }' times.txt | median)
us_quit=$(awk '{ print $2 }' times.txt | median)

# --- CPU time ----------------------------------------------------------------------------------
# Instructions miss page faults, cache misses and the kernel. So each round runs the program,
# the baseline if given, and the floor (bench/san.cc: reads the file, writes as many bytes to
# standard output and to output.TXT), one after the other, and the kernel's account of each
# (user and system time, page faults) is kept; the medians of the rounds are shown.
do_cpu=$build/bench/giaidau_do_cpu
floor=$build/bench/giaidau_san
printf '1\n0\n' >load.txt
"$bin" <load.txt >load.out
load_stdout_bytes=$(wc -c <load.out)
rm -f output.TXT
"$bin" <listing.txt >listing.out
listing_stdout_bytes=$(wc -c <listing.out)
listing_report_bytes=$(wc -c <output.TXT)
cpu_round() { # workload -> one line per contender: name user_us system_us minor_faults
  local input=$1.txt floor_args
  if [ "$1" = load ]; then floor_args=("$load_stdout_bytes"); else
    floor_args=("$listing_stdout_bytes" "$listing_report_bytes")
  fi
  local figures
  figures=$("$do_cpu" "$input" "$bin") || return 1
  echo "program $figures"
  if [ -n "$baseline" ]; then
    figures=$("$do_cpu" "$input" "$baseline") || return 1
    echo "baseline $figures"
  fi
  figures=$("$do_cpu" /dev/null "$floor" GiaiDau.txt "${floor_args[@]}") || return 1
  echo "floor $figures"
}
for workload in load listing; do
  : >"cpu-$workload.txt"
  for ((i = 0; i < warmup + cpu_runs; i++)); do
    round=$(cpu_round "$workload") || die "a CPU-time run of $workload failed"
    if ((i >= warmup)); then echo "$round" >>"cpu-$workload.txt"; fi
  done
done
# The median of a column of one contender's lines; `total` is user + system.
cpu_median() { # workload contender column(user|system|total|faults)
  awk -v who="$2" -v col="$3" '$1 == who {
      v = (col == "user") ? $2 : (col == "system") ? $3 : (col == "total") ? $2 + $3 : $4
      print v }' "cpu-$1.txt" | median
}
# The median, over the rounds, of one contender's user + system time over another's.
cpu_ratio() { # workload contender other
  awk -v a="$2" -v b="$3" '$1 == a { x[n++] = $2 + $3 } $1 == b { y[m++] = $2 + $3 }
    END { for (i = 0; i < n && i < m; i++) printf "%.4f\n", x[i] / (y[i] > 0 ? y[i] : 1) }' \
    "cpu-$1.txt" | median
}

# --- peak resident memory ----------------------------------------------------------------------
peak_rss() { # input file -> the largest %M of five runs, in KiB
  local most=0 kib
  for _ in 1 2 3 4 5; do
    /usr/bin/time -f %M -o rss.txt "$bin" <"$1" >/dev/null
    kib=$(tail -1 rss.txt)
    if ((kib > most)); then most=$kib; fi
  done
  echo "$most"
}
rss_session=$(peak_rss session.txt)
rss_quit=$(peak_rss /dev/null)

# --- microbenchmarks ---------------------------------------------------------------------------
micro_ratios=""
if [ "${BENCH_MICRO:-1}" != 0 ]; then
  echo "== microbenchmarks (bench/micro.cc) =="
  "$build/bench/giaidau_micro" --benchmark_repetitions=5 --benchmark_display_aggregates_only=true \
    2>&1 | tee micro.txt
  micro_ratios=$(grep '^ratio' micro.txt || true)
  echo
fi

# --- summary -----------------------------------------------------------------------------------
mib() { awk -v k="$1" 'BEGIN { printf "%.2f", k / 1024 }'; }
ms() { awk -v u="$1" 'BEGIN { printf "%.2f", u / 1000 }'; }

echo "== giaidau full-capacity benchmark =="
echo "binary : $bin (RelWithDebInfo)"
echo "file   : GiaiDau.txt, $file_bytes bytes (100 teams of 200 players, 100 matches)"
echo "session: 1, 2, 3, 5, 4 $team, 6 $player, 0; stdout to /dev/null"
echo "         (it writes $stdout_bytes bytes to stdout, $report_bytes to output.TXT)"
echo
printf '%-34s %16s %16s %16s\n' "figure" "session" "start-and-quit" "target"
printf '%-34s %16s %16s %16s\n' "instructions (callgrind Ir)" "$ir_session" "$ir_quit" "<= $max_ir"
printf '%-34s %16s %16s %16s\n' "wall time, median of runs (ms)" "$(ms "$us_session")" "$(ms "$us_quit")" ""
printf '%-34s %16s %16s %16s\n' "wall-time ratio, median of $pairs" "$ratio_median" "1" "<= $max_ratio"
printf '%-34s %16s %16s %16s\n' "  (lowest / highest pair)" "$ratio_min / $ratio_max" "" ""
printf '%-34s %16s %16s %16s\n' "peak RSS (KiB)" "$rss_session" "$rss_quit" "<= $max_rss_kib"
printf '%-34s %16s %16s %16s\n' "peak RSS (MiB)" "$(mib "$rss_session")" "$(mib "$rss_quit")" "<= $(mib "$max_rss_kib")"
echo
echo "report modes against a load and a listing (1, 2, 0: $ir_listing Ir); the page is $page_bytes bytes"
printf '%-34s %16s %16s %16s\n' "instructions (callgrind Ir)" "mode" "x listing" "target"
for mode in standings html; do
  ir_var=ir_$mode
  printf '%-34s %16s %16s %16s\n' "  --$mode" "${!ir_var}" \
    "$(awk -v a="${!ir_var}" -v b="$ir_listing" 'BEGIN { printf "%.2f", a / b }')" "<= $max_mode_ir"
done
echo
echo "--standings per byte: the long season (Mua.txt, $season_bytes bytes: 1000 teams of 25, 10000 matches)"
echo "against the full-capacity file"
per_byte() { awk -v i="$1" -v b="$2" 'BEGIN { printf "%.2f", i / b }'; }
ipb_full=$(per_byte "$ir_standings" "$file_bytes")
ipb_season=$(per_byte "$ir_season" "$season_bytes")
printf '%-34s %16s %16s %16s\n' "" "Ir" "Ir per byte" "target"
printf '%-34s %16s %16s %16s\n' "  full capacity" "$ir_standings" "$ipb_full" ""
printf '%-34s %16s %16s %16s\n' "  long season" "$ir_season" "$ipb_season" \
  "<= $(awk -v f="$ipb_full" -v m="$max_season_factor" 'BEGIN { printf "%.2f", f * m }')"
echo
contenders=(program)
if [ -n "$baseline" ]; then contenders+=(baseline); fi
contenders+=(floor)
echo "CPU time, median of $cpu_runs rounds (each: ${contenders[*]}); ms of CPU, minor page faults"
echo "  load: 1, 0; listing: 1, 2, 0 ($listing_stdout_bytes bytes to stdout, $listing_report_bytes to output.TXT)"
if [ -n "$baseline" ]; then echo "  baseline: $baseline"; fi
printf '%-22s %10s %10s %10s %10s %10s\n' "workload, run" "user" "system" "total" "faults" "x floor"
for workload in load listing; do
  for who in "${contenders[@]}"; do
    ratio=1
    if [ "$who" != floor ]; then ratio=$(cpu_ratio "$workload" "$who" floor); fi
    printf '%-22s %10s %10s %10s %10s %10s\n' "$workload, $who" \
      "$(ms "$(cpu_median "$workload" "$who" user)")" "$(ms "$(cpu_median "$workload" "$who" system)")" \
      "$(ms "$(cpu_median "$workload" "$who" total)")" "$(cpu_median "$workload" "$who" faults)" "$ratio"
  done
  if [ -n "$baseline" ]; then
    printf '%-22s %54s\n' "$workload, program over baseline" "$(cpu_ratio "$workload" program baseline)"
  fi
done
if [ -n "$micro_ratios" ]; then
  echo
  echo "microbenchmarks, each to its floor:"
  while IFS= read -r line; do echo "  $line"; done <<<"$micro_ratios"
fi
echo

failed=0
verdict() { # name, passed (0/1), detail
  if [ "$2" = 1 ]; then echo "PASS $1: $3"; else
    echo "FAIL $1: $3"
    failed=1
  fi
}
verdict instructions "$((ir_session <= max_ir))" "$ir_session <= $max_ir"
verdict wall-time-ratio "$(awk -v r="$ratio_median" -v m="$max_ratio" 'BEGIN { print (r <= m) ? 1 : 0 }')" \
  "$ratio_median <= $max_ratio"
verdict peak-rss "$((rss_session <= max_rss_kib))" "$rss_session KiB ($(mib "$rss_session") MiB) <= $max_rss_kib KiB ($(mib "$max_rss_kib") MiB)"
verdict standings-instructions "$((ir_standings <= max_mode_ir))" \
  "$ir_standings <= $max_mode_factor x $ir_listing (load and listing)"
verdict html-instructions "$((ir_html <= max_mode_ir))" "$ir_html <= $max_mode_factor x $ir_listing (load and listing)"
verdict season-standings-per-byte \
  "$(awk -v s="$ipb_season" -v f="$ipb_full" -v m="$max_season_factor" 'BEGIN { print (s <= f * m) ? 1 : 0 }')" \
  "$ipb_season <= $max_season_factor x $ipb_full Ir per byte"
exit "$failed"
