#!/usr/bin/env bash
# Checks that every C++ source and header of the tree is formatted as the
# project's .clang-format says (Google style); names each file that is not.
# Usage: format_check.sh SOURCE_ROOT
set -uo pipefail
cd "${1:?source root}" || exit 1
command -v clang-format >/dev/null || { echo "FAILED: no clang-format"; exit 1; }
mapfile -t files < <(find . \( -path ./build -o -path ./.git -o -path ./dist \) \
  -prune -o -type f \( -name '*.cc' -o -name '*.h' \) -print | sort)
[ ${#files[@]} -gt 0 ] || { echo "FAILED: no sources found"; exit 1; }
# One run for all: each fault is a line "FILE:LINE:COLUMN: error: ...".
mapfile -t bad < <(clang-format --style=file --dry-run -Werror "${files[@]}" \
  2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
for f in "${bad[@]}"; do
  echo "FAILED: $f is not formatted (clang-format -i $f)"
done
echo "${#files[@]} files checked, ${#bad[@]} not formatted"
[ "${#bad[@]}" -eq 0 ]
