#!/usr/bin/env bash
# Installs, as root on Debian, the tools .ci/run needs that the other scripts do not install by
# themselves: clang-format 14 for the format check, clang with its runtime for the fuzzer, unzip
# for the package check, npm for the workflow linter. The CI machine has them; a fresh machine,
# such as the release workflow's, runs this first.
# Usage: bash scripts/ci-prerequisites.sh
set -euo pipefail
packages=(clang clang-format-14 libclang-rt-14-dev unzip nodejs npm)
if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null 2>&1; then
  echo "ci-prerequisites: run as root on Debian, or install: ${packages[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${packages[@]}"
