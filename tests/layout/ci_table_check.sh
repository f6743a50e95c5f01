#!/usr/bin/env bash
# The README's table of what CI runs names the steps .ci/run runs, in its
# order: each step by its command (./dev.sh and its verb, or bash and its
# script), its variables and arguments aside.
# Usage: ci_table_check.sh SOURCE_ROOT
set -uo pipefail
cd "${1:?source root}" || exit 1
# A command line as its step: the words after any VAR=value, two of them.
step() { awk '{ i = 1; while ($i ~ /^[A-Z_]+=/) i++; print $i, $(i + 1) }'; }
run=$(grep -vE '^\s*(#|$|set |cd )' .ci/run | step)
# The table's rows: "| `command` | ..." after its "| command |" heading.
table=$(awk '/^\| command \| what it does \|/ { on = 1; next }
  on && /^\|---/ { next }
  on && /^\| `/ { sub(/^\| `/, ""); sub(/`.*/, ""); print; next }
  on { exit }' README.md | step)
if [ -z "$table" ]; then
  echo "FAILED: the README's table of what CI runs was not found"
  exit 1
fi
if [ "$run" != "$table" ]; then
  echo "FAILED: the README's CI table and .ci/run differ"
  diff <(echo "$table") <(echo "$run") | sed 's/^/  /'
  exit 1
fi
echo "the README's CI table names the $(wc -l <<<"$run") steps of .ci/run"
