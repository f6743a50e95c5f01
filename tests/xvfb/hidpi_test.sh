#!/usr/bin/env bash
# With a scale factor of TV_SCALE (2 or 3) the window is that many times the
# size with the same layout, stands wholly on the screen, and the program
# still keeps the position it stores. At 3 on a 1280 x 1024 screen the
# design place would put the keypad's lower rows below the screen's edge:
# the window moves up the least it must, and the place written back is the
# design's, untouched, for a run at another scale.
# Usage: hidpi_test.sh PROGRAM ARTIFACT_FOLDER
source "$(dirname "$0")/fixture.sh"

SCALE=${TV_SCALE:-2}
case $SCALE in
  2) SCREEN=1600x1200x24 start_x -dpi 192 ;;
  3) SCREEN=1280x1024x24 start_x -dpi 288 ;;
  *) echo "FAILED: no screen for scale $SCALE"; exit 1 ;;
esac
read -r SCREEN_W SCREEN_H < <(xdpyinfo | awk '/dimensions:/ {sub("x", " ", $2); print $2}')
APP=$WORK/app
install_program "$APP"
export QT_SCALE_FACTOR=$SCALE
check "window appears at scale $SCALE" start_app "$APP"
width=$(xwininfo -id "$WIN" | awk '/Width:/ {print $2}')
height=$(xwininfo -id "$WIN" | awk '/Height:/ {print $2}')
check "client area $SCALE times as wide ($((201 * SCALE)))" equals "$width" $((201 * SCALE))
check "height a multiple of $SCALE, menu bar and keypad scaled (${height})" test \
  $((height % SCALE)) -eq 0 -a "$height" -ge $((314 * SCALE))

# All of the frame on the screen, once the window manager has framed it.
wholly_on_screen() {
  local left top w h
  read -r left top < <(frame_corner "$WIN")
  read -r w h < <(frame_size "$WIN")
  [ -n "$left" ] && [ "$left" -ge 0 ] && [ "$top" -ge 0 ] &&
    [ $((left + w)) -le "$SCREEN_W" ] && [ $((top + h)) -le "$SCREEN_H" ] || {
    echo "  frame at $left,$top, $w x $h, screen $SCREEN_W x $SCREEN_H"
    false
  }
}
check "the whole frame on the $SCREEN_W x $SCREEN_H screen" eventually wholly_on_screen
sleep 0.3
import -window root "$ARTIFACTS/calculator-scale$SCALE.png"
check "screenshot taken" test -s "$ARTIFACTS/calculator-scale$SCALE.png"
kill -TERM "$APP_PID"
wait_exit
check "exit code 0" equals "$?" 0
check "position stored in logical pixels, as designed" equals \
  "$(tr -d '\r' <"$APP/tallyvane.ini" | grep -E '^(Top|Left)=' | tr '\n' ' ')" \
  "Top=110 Left=205 "

finish
