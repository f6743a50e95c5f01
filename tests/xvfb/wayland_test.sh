#!/usr/bin/env bash
# The real program on a pure Wayland session: weston's headless compositor,
# no X server. The window maps, and at exit the settings file keeps the
# stored place (a Wayland client is not told where its window is) and
# writes the mode.
# Usage: wayland_test.sh PROGRAM ARTIFACT_FOLDER
source "$(dirname "$0")/fixture.sh"

unset DISPLAY
export WAYLAND_DISPLAY=tallyvane-test QT_QPA_PLATFORM=wayland
# --debug lets the screenshot client in; pixman draws what it takes.
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --idle-time=0 \
  --width=1024 --height=768 --debug >"$WORK/weston.log" 2>&1 &
X_PID=$!
for _ in $(seq 200); do
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
  sleep 0.05
done
if [ ! -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; then
  echo "FAILED: weston did not start"
  sed 's/^/  weston: /' "$WORK/weston.log"
  exit 1
fi

APP=$WORK/app
install_program "$APP"
printf '[Form]\nTop=300\nLeft=400\n' >"$APP/tallyvane.ini"
# The protocol as the program speaks it, to see the window map.
WAYLAND_DEBUG=client "$APP/tallyvane" >"$WORK/app.log" 2>&1 &
APP_PID=$!

# Mapped: a toplevel titled "Tallyvane" whose first configure the program
# acknowledged and then answered with a buffer.
mapped() {
  awk '/xdg_toplevel@[0-9]+\.set_title\("Tallyvane"\)/ {titled = 1}
       titled && /-> xdg_surface@[0-9]+\.ack_configure/ {acked = 1}
       acked && /-> wl_surface@[0-9]+\.attach\(wl_buffer/ {attached = 1}
       attached && /-> wl_surface@[0-9]+\.commit\(\)/ {found = 1; exit}
       END {exit !found}' "$WORK/app.log"
}
for _ in $(seq 200); do
  mapped && break
  kill -0 "$APP_PID" 2>/dev/null || break
  sleep 0.05
done
check "window maps on pure Wayland" mapped
check "still running" kill -0 "$APP_PID"
sleep 0.3
if command -v weston-screenshooter >/dev/null; then
  (cd "$ARTIFACTS" && rm -f wayland-screenshot-*.png &&
    timeout 5 weston-screenshooter >/dev/null 2>&1 &&
    mv wayland-screenshot-*.png calculator-wayland.png 2>/dev/null)
fi

kill -TERM "$APP_PID"
wait_exit
check "exit code 0 after SIGTERM" equals "$?" 0
check "stored place kept, mode written" equals "$(cat "$APP/tallyvane.ini")" \
  "$(printf '[Form]\nTop=300\nLeft=400\nMode=1')"
# The app log is the whole protocol: show only its warnings if it fails.
grep -v '^\[' "$WORK/app.log" >"$WORK/app.log.short"
mv "$WORK/app.log.short" "$WORK/app.log"
finish
