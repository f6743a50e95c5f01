#!/usr/bin/env bash
# The real program on a real X server with a window manager: where the
# window appears, that it stays on top and yields to the About box, that a
# second copy ends at once, and that position and mode survive a restart.
# Usage: real_window_test.sh PROGRAM ARTIFACT_FOLDER
source "$(dirname "$0")/fixture.sh"

# centred WINDOW: its frame is centred on the 1024 x 768 screen.
centred() {
  local w h
  read -r w h < <(frame_size "$1")
  equals "$(frame_corner "$1")" "$((1024 / 2 - w / 2)) $((768 / 2 - h / 2))"
}
# no_other_window WINDOW: no visible window but WINDOW is named Tallyvane.
no_other_window() { [ -z "$(other_window_named '^Tallyvane$' "$1" 0)" ]; }
# moved_from WINDOW "X Y": its frame is no longer there.
moved_from() { [ "$(frame_corner "$1")" != "$2" ]; }

start_x
APP=$WORK/app
install_program "$APP"

# First start: no settings file, the design position, on top.
if ! start_app "$APP"; then
  echo "FAILED: the window did not appear"
  sed 's/^/  app: /' "$WORK/app.log"
  sed 's/^/  xvfb: /' "$WORK/xvfb.log"
  exit 1
fi
check "frame at the design position" equals "$(frame_corner "$WIN")" "205 110"
check "kept above other windows" is_above "$WIN"
check "client area 201 wide" equals \
  "$(xwininfo -id "$WIN" | awk '/Width:/ {print $2}')" 201
sleep 0.3
import -window root "$ARTIFACTS/calculator.png"

# Its frame offers the system menu, minimise and close: no resizing, no
# maximising, and a maximise asked for all the same leaves it as it was.
check "calculator asks for move, minimise and close only" equals \
  "$(motif_hints "$WIN")" "0x2c 0x3a"
check "calculator cannot be resized or maximised" eventually offers_none_of "$WIN" \
  RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT
size_before=$(client_size "$WIN")
# Asked of the focused window, as a user's key or title-bar menu asks. Fluxbox
# (1.3.5) ties a window that is made full-screen while another has the focus
# to every later change of focus, for good: from then on it puts the window
# on the top layer whenever one of its boxes takes the focus, which would
# keep it above while its About box is open.
timeout 5 xdotool windowactivate --sync "$WIN" 2>/dev/null
for state in maximized_vert,maximized_horz fullscreen; do
  wmctrl -i -r "$WIN" -b add,$state
  sleep 0.7
  check "asked for $state: its size stays" equals "$(client_size "$WIN")" \
    "$size_before"
  check "asked for $state: its place stays" equals "$(frame_corner "$WIN")" \
    "205 110"
done

# A second copy ends at once with 0 and leaves the first alone.
first_pid=$APP_PID
active_before=$(xdotool getactivewindow 2>/dev/null)
# How fast it ends is the benchmark's to measure; here a limit only
# catches a copy that hangs (timeout's 124).
timeout 30 "$APP/tallyvane" >/dev/null 2>&1
check "second copy exits 0, without hanging" equals "$?" 0
check "first copy still runs" kill -0 "$first_pid"
check "still one calculator window" equals \
  "$(xdotool search --onlyvisible --name '^Tallyvane$' 2>/dev/null | wc -l)" 1
check "first window not disturbed" equals \
  "$(xdotool getactivewindow 2>/dev/null)" "$active_before"

# The About box from the Help menu takes the topmost state away.
timeout 5 xdotool windowactivate --sync "$WIN" 2>/dev/null
xdotool key --clearmodifiers alt+h
sleep 0.3
xdotool key a
ABOUT=$(window_named 'バージョン情報' 5)
check "About box shown" test -n "$ABOUT"
# Its frame is centred on the 1024 x 768 screen: half the screen less half
# the frame, each way.
check "About box frame centred on the screen" eventually centred "$ABOUT"
check "not above while the About box is open" eventually not_above "$WIN"
check "About box hangs on the calculator window" transient_for "$ABOUT" "$WIN"
check "About box asks for move and close only" equals \
  "$(motif_hints "$ABOUT")" "0x24 0x1a"
check "About box cannot be resized or maximised" eventually offers_none_of \
  "$ABOUT" RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT
import -window root "$ARTIFACTS/about.png"
# Minimised all the same (openbox lets a box minimise, and takes its owner
# along), it comes back, and so does the calculator it blocks.
xdotool windowminimize "$ABOUT"
sleep 0.7
check "About box minimised comes back" is_viewable "$ABOUT"
check "with the calculator it blocks" is_viewable "$WIN"
timeout 5 xdotool windowactivate --sync "$ABOUT" 2>/dev/null
xdotool key Return
check "About box closed by Enter" eventually no_window_named 'バージョン情報'
check "above again afterwards" eventually is_above "$WIN"
# The focus is back on the calculator: typed digits land in X (read back
# through the clipboard, as Ctrl+C copies X).
xdotool key 1 2
check "typing goes on after the About box" equals "$(copied_x)" 12

# An error box (a divisor that cannot be read: nine hex digits) does the
# same, and typing goes on where it was.
xdotool key 3 4 5 6 7 8 9 slash
BOX=$(other_window_named '^Tallyvane$' "$WIN")
check "error box shown for the unreadable divisor" test -n "$BOX"
check "not above while the error box is open" eventually not_above "$WIN"
check "error box hangs on the calculator window" transient_for "$BOX" "$WIN"
check "error box asks for move and close only" equals \
  "$(motif_hints "$BOX")" "0x24 0x1a"
# Centred on the screen, as the system centres its message box.
check "error box frame centred on the screen" eventually centred "$BOX"
import -window root "$ARTIFACTS/divisor-error.png"
xdotool key Return
check "error box closed by Enter" eventually no_other_window "$WIN"
check "above again after the error box" eventually is_above "$WIN"
xdotool key 0
check "typing goes on after the error box" equals "$(copied_x)" 1234567890

# Closing from the menu ends the program with 0 and writes the settings.
exit_from_menu "$WIN"
check "exit code 0 after File > Exit" equals "$?" 0
check "settings written at exit" equals "$(cat "$APP/tallyvane.ini")" \
  "$(printf '[Form]\nTop=110\nLeft=205\nMode=1')"

# The stored position and mode come back, and three restarts do not drift.
printf '[Form]\r\nTop=300\r\nLeft=400\r\nMode=0\r\n' >"$APP/tallyvane.ini"
for restart in 1 2 3; do
  check "start $restart after the last ended" start_app "$APP"
  check "start $restart: frame at the stored position" equals \
    "$(frame_corner "$WIN")" "400 300"
  [ "$restart" = 1 ] && import -window root "$ARTIFACTS/calculator-dec.png"
  kill -TERM "$APP_PID"
  wait_exit
  check "start $restart: exit code 0 after SIGTERM" equals "$?" 0
  check "start $restart: same position written back" equals \
    "$(cat "$APP/tallyvane.ini")" "$(printf '[Form]\r\nTop=300\r\nLeft=400\r\nMode=0\r')"
done

# Moved by the user: the new place is stored.
start_app "$APP"
xdotool windowmove "$WIN" 150 120
eventually moved_from "$WIN" "400 300"
corner=$(frame_corner "$WIN")
kill -HUP "$APP_PID"
wait_exit
check "exit code 0 after SIGHUP" equals "$?" 0
check "moved position written" equals \
  "$(grep -E '^(Left|Top)=' "$APP/tallyvane.ini" | tr -d '\r' | sort | tr '\n' ' ')" \
  "$(echo "$corner" | awk '{printf "Left=%s Top=%s ", $1, $2}')"

# A stored place that would put any of the frame off the screen (a monitor
# that is gone, a place beyond what X11 can carry, or one half off an edge)
# comes back with all of the frame in view, moved the least it must; the
# place the file had is written back unchanged, for the monitor's return.
offscreen_case() {  # offscreen_case LEFT TOP EXPECTED_LEFT EXPECTED_TOP
  local left=$3 top=$4 w h area_w area_h
  printf '[Form]\nTop=%s\nLeft=%s\n' "$2" "$1" >"$APP/tallyvane.ini"
  start_app "$APP"
  sleep 0.3
  read -r w h < <(frame_size "$WIN")
  # "right" and "bottom": the frame's far edge on that of the screen's
  # part free of panels (the window manager's work area).
  read -r _ _ area_w area_h _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
  [ "$left" = right ] && left=$((area_w - w))
  [ "$top" = bottom ] && top=$((area_h - h))
  check "stored $1,$2: frame at $left,$top" eventually equals_frame_corner "$left $top"
  kill -TERM "$APP_PID"
  wait_exit
  check "stored $1,$2: written back unchanged" equals \
    "$(grep -E '^(Left|Top)=' "$APP/tallyvane.ini" | sort | tr '\n' ' ')" "Left=$1 Top=$2 "
}
equals_frame_corner() { equals "$(frame_corner "$WIN")" "$1"; }
offscreen_case 900 600 right bottom
offscreen_case 940 300 right 300
offscreen_case 5000 -300 right 0
offscreen_case -100000 110 0 110

# The bits panel grows the window downwards; where the window would then
# cross the foot of the work area it moves up the least it must, still
# above other windows. Shown from the file (Bits=1) or by Ctrl+B.
wholly_in_work_area() {
  local x y w h area_w area_h
  read -r x y < <(frame_corner "$WIN")
  read -r w h < <(frame_size "$WIN")
  read -r _ _ area_w area_h _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
  [ -n "$x" ] && [ "$y" -ge 0 ] && [ $((y + h)) -le "$area_h" ] &&
    [ $((x + w)) -le "$area_w" ] || { echo "  frame at $x,$y, $w x $h"; false; }
}
printf '[Form]\nTop=450\nLeft=300\nBits=1\n' >"$APP/tallyvane.ini"
start_app "$APP"
check "Bits=1: the window with the panel wholly on the screen" eventually wholly_in_work_area
check "Bits=1: kept above" eventually is_above "$WIN"
kill -TERM "$APP_PID"
wait_exit
printf '[Form]\nTop=400\nLeft=300\n' >"$APP/tallyvane.ini"
start_app "$APP"
read -r _ h_before < <(frame_size "$WIN")
timeout 5 xdotool windowactivate --sync "$WIN" 2>/dev/null
xdotool key ctrl+b
grown() { local _ h; read -r _ h < <(frame_size "$WIN"); [ "$h" -gt "$h_before" ]; }
check "Ctrl+B grows the window" eventually grown
check "Ctrl+B: the grown window wholly on the screen" eventually wholly_in_work_area
check "Ctrl+B: kept above" is_above "$WIN"
check "Ctrl+B: still move, minimise and close only" equals \
  "$(motif_hints "$WIN")" "0x2c 0x3a"
check "Ctrl+B: still not to be resized or maximised" eventually offers_none_of \
  "$WIN" RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT
# Pictures of the panel: X = 1F in Hex, then in Dec.
xdotool key 1 f
check "X holds the typed 1f" equals "$(copied_x)" 1f
import -window root "$ARTIFACTS/calculator-bits-hex.png"
xdotool key F6
check "F6 shows X in Dec" equals "$(copied_x)" 31
import -window root "$ARTIFACTS/calculator-bits-dec.png"
kill -TERM "$APP_PID"
wait_exit
check "the panel shown in the run is written" equals \
  "$(grep -E '^Bits=' "$APP/tallyvane.ini")" "Bits=1"

# Moved by the user after the program fitted it: the user's place is stored.
start_app "$APP"
eventually equals_frame_corner "0 110" >/dev/null
xdotool windowmove "$WIN" 150 120
eventually moved_from "$WIN" "0 110"
corner=$(frame_corner "$WIN")
kill -TERM "$APP_PID"
wait_exit
check "fitted, then moved: the new place written" equals \
  "$(grep -E '^(Left|Top)=' "$APP/tallyvane.ini" | tr -d '\r' | sort | tr '\n' ' ')" \
  "$(echo "$corner" | awk '{printf "Left=%s Top=%s ", $1, $2}')"

# A folder that refuses the settings: the error box names the file, the
# program still ends with 0 and the old file is unchanged.
if [ "$(id -u)" -eq 0 ]; then
  RO=$WORK/readonly
  read_only_program_folder "$RO" '[Form]\nTop=50\n'
  start_app "$RO"
  kill -TERM "$APP_PID"
  BOX=$(window_named '^Tallyvane$' 5)
  check "error box shown for the refused write" test -n "$BOX"
  sleep 0.3
  import -window root "$ARTIFACTS/write-error.png"
  xdotool key Return
  wait_exit
  check "exit code 0 after the write error" equals "$?" 0
  check "refused file unchanged" equals "$(cat "$RO/tallyvane.ini")" \
    "$(printf '[Form]\nTop=50')"
else
  echo "skipped: read-only folder (needs root for a read-only mount)"
fi

# The display goes away (log-out): settings still written, exit code 0.
rm -f "$APP/tallyvane.ini"
start_app "$APP"
kill "$WM_PID"
kill "$X_PID"
wait "$X_PID" 2>/dev/null
wait_exit
check "exit code 0 when the display closes" equals "$?" 0
check "settings written when the display closes" test -s "$APP/tallyvane.ini"
X_PID= WM_PID=

finish
