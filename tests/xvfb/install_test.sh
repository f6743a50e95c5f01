#!/usr/bin/env bash
# Installs into a temporary prefix, checks what a desktop needs, then starts
# the installed program and finds its settings file beside it after exit.
# Usage: install_test.sh BUILD_FOLDER ARTIFACT_FOLDER
source "$(dirname "$0")/fixture.sh"
BUILD=$PROGRAM
PREFIX=$WORK/prefix

cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1
check "cmake --install succeeds" equals "$?" 0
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

finish
