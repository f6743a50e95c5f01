#!/usr/bin/env bash
# The program through the accessibility bus, as a screen reader uses it.
# Usage: a11y_test.sh PROGRAM ARTIFACT_FOLDER
source "$(dirname "$0")/fixture.sh"

start_accessible_app
# Debian's own Python, which has the AT-SPI bindings.
timeout 60 /usr/bin/python3 "$(dirname "$0")/a11y_check.py"
check "screen-reader checks" equals "$?" 0
kill -TERM "$APP_PID"
wait_exit
check "exit code 0" equals "$?" 0
kill "$ATSPI_PID" 2>/dev/null

finish
