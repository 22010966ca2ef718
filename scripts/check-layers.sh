#!/usr/bin/env bash
# The layer rule: a file in src/LAYER includes only headers of its own layer and the layers listed
# before it. All layers share one include root, so the compiler cannot refuse "tournament/X.h" in
# records; this check does, and runs as the test layers.includes.
#
# Usage: bash scripts/check-layers.sh SRC_DIR LAYER...     (layers lowest first)
#        bash scripts/check-layers.sh --self-test          (the check catches what it should)
# Exit status: 0 when every include keeps the rule, 1 when one breaks it, 2 on a usage error.
set -euo pipefail

check() {
  local src=$1
  shift
  local layers=("$@") i j file line inc rel top status=0 files
  local include='[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]+)[">]'
  for i in "${!layers[@]}"; do
    files=$(find "$src/${layers[i]}" -type f \( -name '*.h' -o -name '*.cc' \) 2>/dev/null | sort)
    if [ -z "$files" ]; then
      echo "check-layers: no source in $src/${layers[i]}" >&2
      return 2
    fi
    while IFS= read -r file; do
      while IFS=: read -r line inc; do
        case $inc in
          ./* | ../*) rel=$(realpath -m --relative-to="$src" "$(dirname "$file")/$inc") ;;
          */*) rel=$inc ;;
          *) continue ;; # beside the including file: its own layer
        esac
        top=${rel%%/*}
        for j in "${!layers[@]}"; do
          if [ "${layers[j]}" = "$top" ] && [ "$j" -gt "$i" ]; then
            echo "$file:$line: ${layers[i]} includes $inc, of the higher layer $top" >&2
            status=1
          fi
        done
      done < <(grep -nE "^$include" "$file" | sed -E "s/^([0-9]+):$include.*/\\1:\\2/")
    done <<<"$files"
  done
  return "$status"
}

self_test() {
  local tmp out status=0
  tmp=$(mktemp -d)
  trap 'rm -rf -- "$tmp"' RETURN
  mkdir -p "$tmp/records" "$tmp/platform" "$tmp/app"
  printf '#include <vector>\n#include "Bang.h"\n#include "records/Bang.h"\n' >"$tmp/records/Bang.h"
  printf '#include "platform/Tep.h"\n#include "records/Bang.h"\n' >"$tmp/platform/Tep.h"
  printf '#include "app/Menu.h"\n#include "platform/Tep.h"\n' >"$tmp/app/Menu.h"
  check "$tmp" records platform app || {
    echo "check-layers: self-test: a tree that keeps the rule was refused" >&2
    return 1
  }
  printf '// fine\n#include "records/Bang.h"\n  #  include <app/Menu.h>\n' >"$tmp/records/Doc.cc"
  printf '#include "../platform/Tep.h"\n' >"$tmp/records/Tuong.cc"
  out=$(check "$tmp" records platform app 2>&1) || status=$?
  local expected="$tmp/records/Doc.cc:3: records includes app/Menu.h, of the higher layer app
$tmp/records/Tuong.cc:1: records includes ../platform/Tep.h, of the higher layer platform"
  if [ "$status" -ne 1 ] || [ "$out" != "$expected" ]; then
    printf 'check-layers: self-test: expected status 1 and\n%s\ngot status %s and\n%s\n' \
      "$expected" "$status" "$out" >&2
    return 1
  fi
  echo "check-layers: self-test passed"
}

if [ "${1:-}" = --self-test ]; then
  self_test
  exit
fi
if [ $# -lt 2 ]; then
  echo "usage: bash scripts/check-layers.sh SRC_DIR LAYER...   (layers lowest first)" >&2
  exit 2
fi
check "$@"
echo "check-layers: every include of ${*:2} keeps the layer rule"
