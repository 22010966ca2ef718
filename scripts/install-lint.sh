#!/usr/bin/env bash
# Installs the linter the test suite runs on the release workflow, which nothing here can run:
# action-validator, at the version pinned in tools/lint/package-lock.json, into
# tools/lint/node_modules. npm takes it from its cache when the cache holds it, so a machine
# that installed it once (CI's, which has no network) installs it again without one.
# Usage: bash scripts/install-lint.sh
set -euo pipefail
cd "$(dirname "$0")/../tools/lint"
if ! command -v npm >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "install-lint: installing npm"
    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q nodejs npm
  else
    echo "install-lint: needs npm. Install it with: sudo apt-get install -y nodejs npm" >&2
    exit 1
  fi
fi
npm ci --prefer-offline --no-audit --no-fund --loglevel=error
echo "install-lint: action-validator in tools/lint/node_modules"
