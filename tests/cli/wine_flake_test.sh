#!/usr/bin/env bash
# The runs of the command-line tests under Wine (tests/wine_flake.sh, wine_flake_run), driven by
# a stand-in for Wine that fails as each row says: the two ways Wine fails are run once more and
# give the second run's result; a failure at the end after output that the second run shows was
# not whole stands; a real failure is not run again. Wine's error channel stays out of the
# program's standard error and shows in the log.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../wine_flake.sh
source "$here/../wine_flake.sh"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/giaidau-wine-flake.XXXXXX") || exit 2
trap 'rm -rf -- "$tmp"' EXIT
cp -- "$here/../e2e/selftest/fake_wine.sh" "$tmp/wine" && chmod +x "$tmp/wine" || exit 2
printf '#!/usr/bin/env bash\nprintf "Xin chao\\n"\nexit "${PROG_EXIT:-0}"\n' >"$tmp/prog"
chmod +x "$tmp/prog" || exit 2
before_calls=0
count_before() { before_calls=$((before_calls + 1)); }

failed=0
# wine mode | the program's exit status | status | standard output | runs | said in the log
while IFS='|' read -r mode prog_exit want_status want_out want_runs said; do
  rm -f -- "$tmp/runs"
  before_calls=0
  log=$(FAKE_WINE=$mode FAKE_WINE_RUNS=$tmp/runs PROG_EXIT=$prog_exit \
    wine_flake_run --before count_before /dev/null "$tmp/out" "$tmp/err" "$tmp/wine" "$tmp/prog"
    echo "status $?"
    echo "before $before_calls")
  status=$(sed -n 's/^status //p' <<<"$log")
  calls=$(sed -n 's/^before //p' <<<"$log")
  out=$(cat -- "$tmp/out")
  runs=$(cat -- "$tmp/runs")
  problems=()
  [ "$status" = "$want_status" ] || problems+=("status $status, expected $want_status")
  [ "$out" = "$want_out" ] || problems+=("standard output '$out', expected '$want_out'")
  [ "$runs" = "$want_runs" ] || problems+=("Wine ran $runs times, expected $want_runs")
  [ "$calls" = "$want_runs" ] || problems+=("the folder was put back $calls times, expected $want_runs")
  grep -q 'fake error' "$tmp/err" && problems+=("Wine's error channel in the program's standard error")
  grep -qF "fake error of run 1" <<<"$log" || problems+=("Wine's error channel not in the log")
  if [ -n "$said" ]; then
    grep -qF -- "$said" <<<"$log" || problems+=("the log does not say: $said")
  elif grep -q 'once more' <<<"$log"; then
    problems+=("the log says the run was made once more")
  fi
  if [ ${#problems[@]} -gt 0 ]; then
    failed=1
    printf -- '---- %s, exit %s: %s\n' "$mode" "$prog_exit" "${problems[*]}"
    printf '%s\n' "$log"
  fi
done <<'ROWS'
none|0|0|Xin chao|1|
silent|0|0|Xin chao|2|Wine failed (silent), not the program; running it once more
dl-fini|0|0|Xin chao|2|Wine failed (dl-fini), not the program; running it once more
silent-always|0|1||2|Wine failed (silent), not the program; running it once more
dl-fini-cut|0|127|Xin c|2|the first run's output was not whole, its failure stands
none|3|3|Xin chao|1|
none|1|1|Xin chao|1|
ROWS

# Without Wine, the command runs once, as it is.
FAKE_WINE_RUNS=$tmp/runs wine_flake_run /dev/null "$tmp/out" "$tmp/err" "$tmp/prog"
status=$?
if [ "$status" -ne 0 ] || [ "$(cat -- "$tmp/out")" != "Xin chao" ]; then
  echo "---- without Wine: status $status, standard output $(cat -- "$tmp/out")"
  failed=1
fi

if [ "$failed" -ne 0 ]; then
  echo "wine flake: FAILED"
  exit 1
fi
echo "wine flake: ok"
