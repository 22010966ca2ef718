#!/usr/bin/env bash
# Checks that the transcript runner passes matching runs and fails every kind of mismatch,
# driving it with a stand-in program whose behaviour each case sets.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
runner=$here/../run_case.sh
# A private executable copy, so the check does not depend on the mode bits of the checkout.
fake_dir=$(mktemp -d "${TMPDIR:-/tmp}/giaidau-e2e-fake.XXXXXX") || exit 1
trap 'rm -rf -- "$fake_dir"' EXIT
cp -- "$here/fake_program.sh" "$fake_dir/fake_program.sh" && chmod +x "$fake_dir/fake_program.sh"
# Named as Wine is, so that the runner treats it as Wine.
cp -- "$here/fake_wine.sh" "$fake_dir/wine" && chmod +x "$fake_dir/wine"
export E2E_MENU=$here/menu.txt
export E2E_TIMEOUT=2

passed=0
failed=0
for case_dir in "$here"/cases/*/; do
  case_dir=${case_dir%/}
  name=$(basename "$case_dir")
  want=$(cat "$case_dir/expect")
  # A case with a `wine` file runs under the stand-in for Wine, failing as that file says, and
  # `wine_runs` says how many runs it must have made: 2 when the runner ran it once more.
  if [ -f "$case_dir/wine" ]; then
    runs_file=$fake_dir/runs-$name
    log=$(E2E_EMULATOR=$fake_dir/wine FAKE_WINE=$(cat "$case_dir/wine") FAKE_WINE_RUNS=$runs_file \
      bash "$runner" "$fake_dir/fake_program.sh" "$case_dir" 2>&1)
    rc=$?
    runs=$(cat "$runs_file" 2>/dev/null || echo 0)
    want_runs=$(cat "$case_dir/wine_runs")
    if [ "$runs" != "$want_runs" ]; then
      log+=$'\n'"(selftest: Wine ran $runs times, expected $want_runs)"
      rc=-1
    fi
  else
    log=$(bash "$runner" "$fake_dir/fake_program.sh" "$case_dir" 2>&1)
    rc=$?
  fi
  case $want in
    pass) want_rc=0 ;;
    fail) want_rc=1 ;;
    broken) want_rc=2 ;;
    skip) want_rc=77 ;;
  esac
  # Each line of `report` must appear in what the runner printed: it says which run failed.
  unreported=""
  if [ -f "$case_dir/report" ]; then
    while IFS= read -r line; do
      if ! grep -qF -- "$line" <<<"$log"; then unreported+="    $line"$'\n'; fi
    done <"$case_dir/report"
  fi
  if [ "$rc" -eq "$want_rc" ] && [ -z "$unreported" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "selftest $name: runner exited $rc, expected the case to $want ($want_rc)"
    if [ -n "$unreported" ]; then printf '  it did not print:\n%s' "$unreported"; fi
    echo "  its output:"
    printf '%s\n' "$log"
  fi
done
echo "runner self-test: $passed cases behaved as expected, $failed did not"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
