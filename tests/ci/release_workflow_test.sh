#!/usr/bin/env bash
# The release workflow cannot run here: a linter for the forge's workflow format checks it, and
# must refuse a copy with a step that format does not have, or it proves nothing. The workflow
# must build through .ci/run and attach the three packages. Without the linter (bash
# scripts/install-lint.sh installs it) the test is skipped, but not under CI=true.
# Usage: release_workflow_test.sh SOURCE_DIR
set -uo pipefail
root=$(cd "$1" && pwd) || exit 2
workflow=$root/.github/workflows/release.yml
lint=$root/tools/lint/node_modules/.bin/action-validator
if [ ! -x "$lint" ]; then
  if [ "${CI:-}" = true ]; then
    echo "release workflow: no linter in tools/lint; run bash scripts/install-lint.sh first"
    exit 1
  fi
  echo "release workflow: skipped, no linter (bash scripts/install-lint.sh installs it)"
  exit 77
fi
out=$(mktemp -d "${TMPDIR:-/tmp}/giaidau-workflow.XXXXXX") || exit 2
trap 'rm -rf -- "$out"' EXIT
failed=0
fail() {
  echo "---- $*"
  failed=1
}

"$lint" "$workflow" >"$out/log" 2>&1 || { cat "$out/log"; fail "the linter refuses $workflow"; }
sed 's/^\(      - name: Attach the packages to the release\)$/\1\n        runs: now/' "$workflow" \
  >"$out/broken.yml"
cmp -s "$workflow" "$out/broken.yml" && fail "could not make the broken copy"
"$lint" "$out/broken.yml" >"$out/log" 2>&1 && fail "the linter took a step with an unknown key"

grep -qE '^ +run: bash \.ci/run$' "$workflow" || fail "the workflow does not run .ci/run"
grep -qE '^ +- "v\*"$' "$workflow" || fail "the workflow does not run on a version tag"
for package in 'build-release/\*\.deb' 'build-release/\*\.tar\.gz' 'build-win/\*-win64\.zip'; do
  grep -qE "^ +$package$" "$workflow" || fail "the workflow does not attach $package"
done
# Only the project's scripts run: no command of the workflow's own to drift from CI's.
grep -E '^ +run: ' "$workflow" | grep -vE '^ +run: bash (\.ci/run|scripts/[a-z-]+\.sh)$' >"$out/other" &&
  fail "steps that are not the project's scripts: $(cat "$out/other")"

if [ "$failed" -ne 0 ]; then
  echo "release workflow: FAILED"
  exit 1
fi
echo "release workflow: ok"
