#!/usr/bin/env bash
# Checks that the project's C++ sources (src/, tests/, bench/, fuzz/) follow .clang-format, as
# clang-format 14 applies it. Usage: bash scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."

fmt=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null 2>&1; then
    fmt=$candidate
    break
  fi
done
if [ -z "$fmt" ]; then
  echo "check-format: needs clang-format 14 (Debian: apt-get install -y clang-format-14)" >&2
  exit 1
fi
# Other versions place some breaks differently: their verdict would not be this project's.
if ! "$fmt" --version | grep -q 'version 14\.'; then
  echo "check-format: $fmt is not version 14: $("$fmt" --version)" >&2
  exit 1
fi

dirs=(src tests bench fuzz)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- "${dirs[@]/%//*.cc}" "${dirs[@]/%//*.h}")
else
  mapfile -t files < <(find "${dirs[@]}" -type f \( -name '*.cc' -o -name '*.h' \) | sort)
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no C++ source found" >&2
  exit 1
fi

if [ "${1:-}" = --fix ]; then
  "$fmt" -i -- "${files[@]}"
  echo "check-format: formatted ${#files[@]} files"
  exit 0
fi
unformatted=()
for f in "${files[@]}"; do
  if ! "$fmt" --dry-run --Werror -- "$f" >/dev/null 2>&1; then unformatted+=("$f"); fi
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "check-format: ${#unformatted[@]} of ${#files[@]} C++ files do not follow .clang-format:"
  printf '    %s\n' "${unformatted[@]}"
  echo "To fix them: $fmt -i ${unformatted[*]}"
  echo "         or: bash scripts/check-format.sh --fix"
  exit 1
fi
echo "check-format: ${#files[@]} C++ files follow .clang-format"
