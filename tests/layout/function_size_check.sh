#!/usr/bin/env bash
# No function of the window's wiring or of the program's services runs
# over 60 lines: clang-tidy's readability-function-size over the sources of
# forms/ and app/ that this build compiles, each as the build compiles it.
# Names each function that is too long.
# Usage: function_size_check.sh SOURCE_ROOT BUILD_DIR
set -uo pipefail
root=$(cd "${1:?source root}" && pwd) || exit 1
build=${2:?build folder}
command -v clang-tidy >/dev/null || { echo "FAILED: no clang-tidy"; exit 1; }
[ -f "$build/compile_commands.json" ] ||
  { echo "FAILED: no $build/compile_commands.json"; exit 1; }
mapfile -t files < <(python3 - "$root" "$build/compile_commands.json" <<'PY'
import json, os, sys
root, commands = sys.argv[1], sys.argv[2]
seen = set()
for entry in json.load(open(commands)):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    rel = os.path.relpath(path, root)
    if rel.split(os.sep)[0] in ("forms", "app") and rel.endswith(".cc"):
        seen.add(path)
print("\n".join(sorted(seen)))
PY
)
[ ${#files[@]} -gt 0 ] || { echo "FAILED: no sources of forms/ or app/"; exit 1; }
config='{CheckOptions: [{key: readability-function-size.LineThreshold, value: 60}]}'
# Two files at a time: the check takes a second or two a file.
out=$(printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P 2 clang-tidy -p "$build" \
  --quiet -checks='-*,readability-function-size' -config="$config" 2>&1)
long=$(grep -E "^$root/(forms|app)/[^:]*:[0-9]+:[0-9]+: (warning|error):" <<<"$out")
if [ -n "$long" ]; then
  echo "FAILED: over 60 lines, or not checked:"
  echo "$long"
  exit 1
fi
echo "${#files[@]} files checked, every function within 60 lines"
