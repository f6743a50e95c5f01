#!/usr/bin/env bash
# The program through the accessibility bus, as a screen reader uses it.
# Usage: a11y_test.sh PROGRAM ARTIFACT_FOLDER
source "$(dirname "$0")/fixture.sh"

start_accessible_app
# Debian's own Python, which has the AT-SPI bindings.
timeout 60 /usr/bin/python3 "$(dirname "$0")/a11y_check.py"
check "screen-reader checks" equals "$?" 0
# The accessibility bus ends and comes back (a session restart of the
# screen reader can do that): the toolkit does not connect to the new one,
# but keys and results go on as before.
kill "$ATSPI_PID"
wait "$ATSPI_PID" 2>/dev/null
gone() {  # asked without starting it again
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus |
    grep -q 'boolean false'
}
check "the accessibility bus is gone" eventually gone
timeout 5 xdotool windowactivate --sync "$WIN" 2>/dev/null
paste_x() {  # paste_x TEXT: TEXT pasted into X from another program
  printf '%s' "$1" | xclip -selection clipboard -i
  eventually timeout 2 xclip -o -selection clipboard >/dev/null
  xdotool key ctrl+v
}
paste_x 42
check "keys work with the bus gone" equals "$(copied_x)" 42
start_accessibility_bus
paste_x 77
check "keys and results work after the bus is back" equals "$(copied_x)" 77
check "the program still runs" kill -0 "$APP_PID"
kill -TERM "$APP_PID"
wait_exit
check "exit code 0" equals "$?" 0
kill "$ATSPI_PID" 2>/dev/null

finish
