#!/usr/bin/env bash
# What the last CTest run in BUILD_FOLDER left out, and why: each test that
# was skipped whole or in part, with the reasons it printed (a script's
# "skipped: ..." line, GoogleTest's message after "Skipped"). Prints nothing
# when everything ran.
# Usage: skip_report.sh BUILD_FOLDER
log=${1:?build folder}/Testing/Temporary/LastTest.log
[ -f "$log" ] || exit 0
awk '
  /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); name = $0; next }
  /^Output:$/ { inside = 1; after_skip = 0; next }
  /^<end of output>$/ { inside = 0; next }
  !inside { next }
  after_skip { reason(name, $0); after_skip = 0; next }
  /: Skipped$/ { after_skip = 1; next }
  /^(skipped|SKIPPED): / { sub(/^(skipped|SKIPPED): /, ""); reason(name, $0) }
  function reason(test, why) {
    if (!(test SUBSEP why in seen)) {
      seen[test SUBSEP why] = 1
      lines[++n] = "  " test ": " why
    }
  }
  END {
    if (n == 0) exit
    print "Not run, whole or in part, and why:"
    for (i = 1; i <= n; i++) print lines[i]
  }
' "$log"
