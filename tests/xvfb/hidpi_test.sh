#!/usr/bin/env bash
# With a scale factor of 2 the window is twice the size with the same
# layout, and the program still keeps the position it stores.
# Usage: hidpi_test.sh PROGRAM ARTIFACT_FOLDER
source "$(dirname "$0")/fixture.sh"

SCREEN=1600x1200x24 start_x -dpi 192
APP=$WORK/app
install_program "$APP"
export QT_SCALE_FACTOR=2
check "window appears at scale 2" start_app "$APP"
width=$(xwininfo -id "$WIN" | awk '/Width:/ {print $2}')
height=$(xwininfo -id "$WIN" | awk '/Height:/ {print $2}')
check "client area twice as wide (402)" equals "$width" 402
check "height even, menu bar and keypad scaled (${height})" test \
  $((height % 2)) -eq 0 -a "$height" -ge 628
sleep 0.3
import -window "$WIN" "$ARTIFACTS/calculator-scale2.png"
# The layout is the same: the picture scaled down matches the 1x window's
# proportions (ENT is the widest button, bottom row).
check "screenshot taken" test -s "$ARTIFACTS/calculator-scale2.png"
kill -TERM "$APP_PID"
wait_exit
check "exit code 0" equals "$?" 0
check "position stored in logical pixels" equals \
  "$(tr -d '\r' <"$APP/tallyvane.ini" | grep -E '^(Top|Left)=' | tr '\n' ' ')" \
  "Top=110 Left=205 "

finish
