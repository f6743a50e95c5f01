#!/usr/bin/env bash
# Installs into a temporary prefix that holds things of others already,
# checks what a desktop needs, then starts the installed program and finds
# its settings file beside it after exit; uninstalling then leaves the
# prefix as it was, but for that settings file.
# Usage: install_test.sh BUILD_FOLDER ARTIFACT_FOLDER
source "$(dirname "$0")/fixture.sh"
BUILD=$PROGRAM
PREFIX=$WORK/prefix
INSTALL=$(dirname "$0")/../../packaging/prefix_install.sh

# Another program's files and folders, some where ours go too.
mkdir -p "$PREFIX/bin" "$PREFIX/share/applications" "$PREFIX/lib/other"
echo other >"$PREFIX/bin/other"
echo other >"$PREFIX/share/applications/other.desktop"
echo other >"$PREFIX/lib/other/data"
listing() { (cd "$PREFIX" && find . | sort); }
before=$(listing)

bash "$INSTALL" install "$BUILD" "$PREFIX" >"$WORK/install.log" 2>&1
check "the install succeeds" equals "$?" 0
for f in bin/tallyvane \
  share/applications/org.tallyvane.Tallyvane.desktop \
  share/metainfo/org.tallyvane.Tallyvane.metainfo.xml \
  share/icons/hicolor/32x32/apps/org.tallyvane.Tallyvane.png \
  share/icons/hicolor/256x256/apps/org.tallyvane.Tallyvane.png; do
  check "installed $f" test -s "$PREFIX/$f"
done
check "desktop entry valid" desktop-file-validate \
  "$PREFIX/share/applications/org.tallyvane.Tallyvane.desktop"
check "metainfo valid" appstreamcli validate --no-net --pedantic \
  "$PREFIX/share/metainfo/org.tallyvane.Tallyvane.metainfo.xml"
check "32x32 icon is 32 x 32" equals \
  "$(identify -format '%wx%h' \
    "$PREFIX/share/icons/hicolor/32x32/apps/org.tallyvane.Tallyvane.png")" \
  32x32

start_x
check "installed program starts" start_app "$PREFIX/bin"
# X11 docks match a window to its entry by the window class.
wm_class=$(sed -n 's/^StartupWMClass=//p' \
  "$PREFIX/share/applications/org.tallyvane.Tallyvane.desktop")
check "window class matches the desktop entry" grep -q "\"$wm_class\"" \
  <(xprop -id "$WIN" WM_CLASS)
kill -TERM "$APP_PID"
wait_exit
check "installed program exits 0" equals "$?" 0
check "settings file beside the installed program" test -s \
  "$PREFIX/bin/tallyvane.ini"

bash "$INSTALL" uninstall "$PREFIX" >>"$WORK/install.log" 2>&1
check "the uninstall succeeds" equals "$?" 0
check "the prefix as it was, with the settings file" equals "$(listing)" \
  "$(printf '%s\n./bin/tallyvane.ini' "$before" | sort)"
check "the other program's files untouched" equals \
  "$(cat "$PREFIX/bin/other" "$PREFIX/share/applications/other.desktop")" \
  "$(printf 'other\nother')"

finish
