#!/usr/bin/env bash
# The real program on weston with Xwayland, a window manager that tells no
# frame size (no _NET_FRAME_EXTENTS) and that sometimes places a new window
# itself: the stored place is asked for at every start, and a window nobody
# moved writes back exactly what it read, so restarts never drift.
# Usage: xwayland_test.sh PROGRAM ARTIFACT_FOLDER
source "$(dirname "$0")/fixture.sh"

unset DISPLAY
export WAYLAND_DISPLAY=tallyvane-xwayland
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
  --idle-time=0 --width=1024 --height=768 --xwayland >"$WORK/weston.log" 2>&1 &
X_PID=$!
for _ in $(seq 200); do
  grep -q 'listening on display' "$WORK/weston.log" && break
  sleep 0.05
done
DISPLAY=$(sed -n 's/.*listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log" |
  head -n1)
if [ -z "$DISPLAY" ]; then
  echo "FAILED: weston did not start Xwayland"
  sed 's/^/  weston: /' "$WORK/weston.log"
  exit 1
fi
export DISPLAY

APP=$WORK/app
install_program "$APP"
printf '[Form]\nTop=300\nLeft=400\n' >"$APP/tallyvane.ini"
for restart in 1 2 3 4; do
  check "start $restart: window appears" start_app "$APP" || break
  sleep 0.5
  check "start $restart: no frame size told" test -z \
    "$(xprop -id "$WIN" _NET_FRAME_EXTENTS 2>/dev/null | grep '=')"
  landed="$(xwininfo -id "$WIN" | awk '/Absolute upper-left X/ {x = $4}
    /Absolute upper-left Y/ {y = $4} END {print x, y}')"
  echo "note: start $restart: client area at $landed"
  kill -TERM "$APP_PID"
  wait_exit
  check "start $restart: exit code 0" equals "$?" 0
  check "start $restart: the stored place written back" equals \
    "$(grep -E '^(Top|Left)=' "$APP/tallyvane.ini" | tr '\n' ' ')" \
    "Top=300 Left=400 "
done
finish
