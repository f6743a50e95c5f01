#!/usr/bin/env bash
# The files that name the version as text of their own (the metainfo, the
# Debian changelog, the README's and the docs' file names) name the
# project's version.
# Usage: version_check.sh SOURCE_ROOT VERSION
set -uo pipefail
cd "${1:?source root}" || exit 1
VERSION=${2:?version}
failed=0
expect() {  # expect FILE FIXED_TEXT: the file holds the text
  if grep -qF -- "$2" "$1"; then
    echo "ok: $1 names $VERSION"
  else
    echo "FAILED: $1 does not hold '$2'"
    failed=1
  fi
}
expect resources/org.tallyvane.Tallyvane.metainfo.xml "<release version=\"$VERSION\""
expect packaging/changelog "tallyvane ($VERSION)"
expect README.md "Tallyvane-$VERSION-win64.zip"
expect README.md "tallyvane_${VERSION}_amd64.deb"
# No other version in them: an old one left behind is found too.
others=$(grep -ohE '\b[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+\b' \
  resources/org.tallyvane.Tallyvane.metainfo.xml packaging/changelog README.md \
  docs/*.md |
  grep -vxF "$VERSION" | sort -u)
if [ -n "$others" ]; then
  echo "FAILED: other versions named: $others"
  failed=1
fi
exit "$failed"
