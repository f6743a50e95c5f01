#!/usr/bin/env bash
# Installs the Debian package on this machine, starts the installed program
# under Xvfb, closes it, finds the settings file in the user's configuration
# folder, and removes the package again. Needs root (it installs).
# Usage: packaging/deb_test.sh DEB ARTIFACT_FOLDER
DEB=$(readlink -f "${1:?deb}")
PROGRAM=/usr/bin/tallyvane
source "$(dirname "$0")/../tests/xvfb/fixture.sh"

if dpkg-query -W tallyvane >/dev/null 2>&1; then
  echo "FAILED: tallyvane is installed already; remove it first"
  exit 1
fi
check "lintian reports no errors and no warnings" bash -c \
  "! lintian '$DEB' 2>/dev/null | grep -q '^[EW]:'"
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
  "$DEB" >"$WORK/apt-install.log" 2>&1
check "apt-get installs the package" dpkg-query -W tallyvane
# (In the package, as some systems keep manual pages from being unpacked.)
check "with its manual page" bash -c \
  "dpkg-deb -c '$DEB' | grep ' ./usr/share/man/man1/tallyvane.1.gz$' >/dev/null"

start_x
export XDG_CONFIG_HOME=$WORK/config
APP_PID=
/usr/bin/tallyvane >"$WORK/app.log" 2>&1 &
APP_PID=$!
WIN=$(window_named '^Tallyvane$' 10)
check "the installed program shows its window" test -n "$WIN"
check "at the design position" equals "$(frame_corner "$WIN")" "205 110"
import -window root "$ARTIFACTS/deb-calculator.png"
kill -TERM "$APP_PID"
wait_exit
check "exit code 0" equals "$?" 0
check "settings in the user's configuration folder" equals \
  "$(cat "$XDG_CONFIG_HOME/tallyvane/tallyvane.ini" 2>/dev/null)" \
  "$(printf '[Form]\nTop=110\nLeft=205\nMode=1')"
check "nothing written beside the program" test ! -e /usr/bin/tallyvane.ini

# Without XDG_CONFIG_HOME: ~/.config.
unset XDG_CONFIG_HOME
/usr/bin/tallyvane >"$WORK/app.log" 2>&1 &
APP_PID=$!
window_named '^Tallyvane$' 10 >/dev/null
kill -TERM "$APP_PID"
wait_exit
check "settings in ~/.config by default" test -s "$HOME/.config/tallyvane/tallyvane.ini"

DEBIAN_FRONTEND=noninteractive apt-get remove -y --purge tallyvane \
  >"$WORK/apt-remove.log" 2>&1
check "the package is removed" bash -c "! dpkg-query -W tallyvane 2>/dev/null | grep -q ."
check "no files of it left" bash -c \
  "[ ! -e /usr/bin/tallyvane ] && [ ! -e /usr/lib/x86_64-linux-gnu/tallyvane ]"
finish
