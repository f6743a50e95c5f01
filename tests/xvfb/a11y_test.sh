#!/usr/bin/env bash
# The program through the accessibility bus, as a screen reader uses it.
# Usage: a11y_test.sh PROGRAM ARTIFACT_FOLDER
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${TV_A11Y_SESSION:-}" ]; then
  # A session bus of its own for the whole test.
  export TV_A11Y_SESSION=1
  exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/fixture.sh"

start_x
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 &
ATSPI_PID=$!
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.05
done
# What a screen reader does when it starts: tell applications to talk.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
  string:ScreenReaderEnabled variant:boolean:true >/dev/null
APP=$WORK/app
install_program "$APP"
check "window appears" start_app "$APP"
timeout 5 xdotool windowactivate --sync "$WIN" 2>/dev/null
# Debian's own Python, which has the AT-SPI bindings.
timeout 60 /usr/bin/python3 "$(dirname "$0")/a11y_check.py"
check "screen-reader checks" equals "$?" 0
kill -TERM "$APP_PID"
wait_exit
check "exit code 0" equals "$?" 0
kill "$ATSPI_PID" 2>/dev/null

finish
