#!/usr/bin/env bash
# The real program in a hostile or unlucky environment: odd things at the
# settings file's name, huge files, signals in the first moments, no
# display, the display closing during the exit-time error box, the lock
# reached from different environments, and an unprivileged user.
# Usage: hostile_test.sh PROGRAM ARTIFACT_FOLDER
source "$(dirname "$0")/fixture.sh"

# -ac: the unprivileged user's copy below may use this display too.
start_x -ac
APP=$WORK/app
install_program "$APP"
INI=$APP/tallyvane.ini

# Waits up to 5 s for a second window titled "Tallyvane" beside the
# calculator window $WIN: the error box. Sets BOX ("" if none came).
wait_box() {
  BOX=$(other_window_named '^Tallyvane$' "$WIN")
  [ -n "$BOX" ]
}

# Starts the app, ends it with SIGTERM and answers the error box that the
# refused write brings. Sets CORNER (of the window's frame), BOX_SHOWN and
# EXIT_CODE.
start_refused_and_close() {
  BOX_SHOWN=no
  EXIT_CODE=none
  CORNER=none
  start_app "$APP" || return 1
  CORNER=$(frame_corner "$WIN")
  kill -TERM "$APP_PID"
  wait_box && BOX_SHOWN=yes
  sleep 0.2
  xdotool key Return
  wait_exit
  EXIT_CODE=$?
}

# A sanitizer build keeps freed memory back, and starts its runtime first.
sanitized=no
ldd "$APP/tallyvane" | grep -qE 'lib(a|ub|t)san' && sanitized=yes

# Pastes the clipboard cannot give within bounds: a text over 64 MiB is
# refused without being taken in, and an owner that never answers makes the
# paste give up, not the window hang; an incremental transfer within the
# bound comes whole.
printf '[Form]\nTop=100\nLeft=100\nMode=0\n' >"$INI"
start_app "$APP"
timeout 5 xdotool windowactivate --sync "$WIN" 2>/dev/null
rss() { awk '/^VmRSS:/ {print $2}' "/proc/$APP_PID/status"; }
digits() { head -c $(($1 - 1)) /dev/zero | tr '\0' '0'; printf 1; }
# xclip takes the clipboard a moment after it has read its input.
offer() {  # offer N: N digits on the clipboard, from xclip
  digits "$1" | xclip -selection clipboard -i
  eventually timeout 2 xclip -o -selection clipboard -t TARGETS
}
# X as Ctrl+C copies it, once the window has taken the clipboard.
x_is() {
  local _ got
  for _ in $(seq 10); do
    got=$(copied_x)
    [ "$got" = "$1" ] && return 0
  done
  echo "  got '${got:0:40}', expected '$1'"
  false
}
before=$(rss)
offer $((64 * 1024 * 1024 + 1))
xdotool key ctrl+v
check "a paste over 64 MiB is refused: X as it was" x_is 0
if [ "$sanitized" = yes ]; then
  echo "skipped: the memory a refused paste leaves (sanitizer build)"
else
  check "a paste over 64 MiB: memory not grown by the transfer" \
    test $(($(rss) - before)) -lt 16384
fi
offer $((2 * 1024 * 1024))
xdotool key ctrl+v
check "a 2 MiB paste, sent in chunks, comes whole" x_is "$(digits $((2 * 1024 * 1024)))"
# A clipboard owner that misbehaves, in the mode given.
owner() {  # owner MODE [ARGS]: started, and holding the clipboard
  "$TV_CLIPBOARD_OWNER" "$@" >"$WORK/owner.out" 2>&1 &
  OWNER_PID=$!
  for _ in $(seq 50); do grep -q ready "$WORK/owner.out" && break; sleep 0.1; done
}
owner silent
xdotool key Escape ctrl+v 5
check "a silent owner: the paste gives up, typing goes on" x_is \
  "$(digits $((2 * 1024 * 1024)))5"
check "a silent owner: it stays silent meanwhile" kill -0 "$OWNER_PID"
kill "$OWNER_PID"
# Owners that answer, but not with the text asked for, or not in time: the
# paste is refused and X stays as it was (ENT before, so the key typed
# after it starts X anew), or it takes the answer to its own request
# alone. One a row: what, mode and its arguments, X after "5" is typed.
while IFS='|' read -r what args expected; do
  # shellcheck disable=SC2086
  owner $args
  xdotool key Return
  started=$(date +%s%N)
  xdotool key ctrl+v 5
  check "$what: the window answers, X $expected" x_is "$expected"
  echo "note: $what: answered after $((($(date +%s%N) - started) / 1000000)) ms"
  kill "$OWNER_PID" 2>/dev/null
  wait "$OWNER_PID" 2>/dev/null
done <<'ROWS'
an owner that sends a byte every 0.9 s (36 s for its 40)|trickle 40 900|5
an owner that sends a byte every 0.3 s (12 s for its 40)|trickle 40 300|5
a whole answer of type INTEGER, format 32|wrong-type|5
an incremental chunk of type INTEGER, format 32|wrong-type-incr|5
a notification that answers another request first|stale|425
ROWS
kill -TERM "$APP_PID"
wait_exit
check "after the pastes: exit code 0" equals "$?" 0

# Odd things at the settings file's name: the window comes at once at the
# design position (defaults), the exit write is refused with the box, the
# thing stays what it was.
for kind in fifo folder devzero; do
  rm -rf "$INI"
  case $kind in
    fifo) mkfifo "$INI" ;;
    folder) mkdir "$INI" ;;
    devzero) ln -s /dev/zero "$INI" ;;
  esac
  before=$(stat -c '%F %i' "$INI")
  start_refused_and_close
  check "$kind: window at the design position" equals "$CORNER" "205 110"
  check "$kind: refused write reported in the box" equals "$BOX_SHOWN" yes
  check "$kind: exit code 0" equals "$EXIT_CODE" 0
  check "$kind: left as it was" equals "$(stat -c '%F %i' "$INI")" "$before"
done
rm -rf "$INI"

# A big file (15 MiB, just under the limit) is read whole and written back
# with our keys; beyond the limit it counts as unreadable and is left alone.
# Blank lines make the most lines of that size; a sanitizer build, many
# times slower a line, gets the same size in lines of 1 KiB of comment, in
# a section of their own.
{
  printf '[Form]\nTop=300\nLeft=400\n'
  if [ "$sanitized" = yes ]; then
    printf '[Filler]\n'
    for _ in $(seq 15); do
      for _ in $(seq 1024); do printf ';%01022d\n' 0; done
    done
  else
    head -c $((15 * 1024 * 1024)) /dev/zero | tr '\0' '\n'
  fi
} >"$INI"
start_app "$APP"
check "big file: stored position used" equals "$(frame_corner "$WIN")" "400 300"
kill -TERM "$APP_PID"
wait_exit
check "big file: exit code 0" equals "$?" 0
check "big file: Mode written after the stored keys" equals \
  "$(head -c 40 "$INI" | head -n 4 | tr '\n' ' ')" \
  "[Form] Top=300 Left=400 Mode=1 "
truncate -s 17M "$INI"
sum_before=$(md5sum <"$INI")
start_refused_and_close
check "too big: design position" equals "$CORNER" "205 110"
check "too big: refused write reported" equals "$BOX_SHOWN" yes
check "too big: file unchanged" equals "$(md5sum <"$INI")" "$sum_before"
rm -f "$INI"

# SIGTERM in the first moments ends with 0 and never writes defaults over
# stored settings that were not read yet. (A sanitizer build's runtime
# starts up before any code of the program can run, so there the first
# moments are the runtime's: checked in the plain builds only.)
if [ "$sanitized" = yes ]; then
  echo "skipped: early SIGTERM (sanitizer build)"
else
  printf '[Form]\nTop=321\nLeft=123\nMode=0\n' >"$INI"
  early_bad=0
  for delay in 0 0 0 0.001 0.002 0.005 0.01 0.02 0.03 0.05; do
    "$APP/tallyvane" >/dev/null 2>&1 &
    pid=$!
    # From the first moment the program can catch a signal at all: its
    # handler goes in before any library's constructor runs. (Before that
    # only the kernel and the dynamic loader are at work: the shell's fork,
    # the exec, the mapping of the C library.)
    # A spin, bounded: a program that ended or hangs is reported below.
    # The shell's child catches SIGTERM too until its exec (it has an EXIT
    # trap to keep): the handler counts once the process is the program.
    deadline=$((SECONDS + 10))
    until { [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$APP/tallyvane" ] &&
      grep -qE '^SigCgt:.*[4567cdef][0-9a-f]{3}$' "/proc/$pid/status" \
        2>/dev/null; } || [ "$SECONDS" -gt "$deadline" ]; do :; done
    [ "$delay" != 0 ] && sleep "$delay"
    kill -TERM "$pid"
    wait "$pid"
    rc=$?
    if [ "$rc" -ne 0 ]; then
      echo "  early SIGTERM after ${delay}s: exit $rc"
      early_bad=$((early_bad + 1))
    fi
    if [ "$(cat "$INI")" != "$(printf '[Form]\nTop=321\nLeft=123\nMode=0')" ]; then
      echo "  early SIGTERM after ${delay}s changed the file: $(cat "$INI")"
      early_bad=$((early_bad + 1))
    fi
  done
  check "early SIGTERM: exit 0 and stored settings kept" equals "$early_bad" 0
  rm -f "$INI"
fi

# No display, or one that does not answer: one clear line, exit status 1.
env -u DISPLAY -u WAYLAND_DISPLAY "$APP/tallyvane" >"$WORK/nodisplay.out" 2>&1
rc=$?
check "no display: exit status 1" equals "$rc" 1
check "no display: one line on stderr" equals "$(wc -l <"$WORK/nodisplay.out")" 1
check "no display: says what is missing" grep -q "DISPLAY" "$WORK/nodisplay.out"
DISPLAY=:4711 "$APP/tallyvane" >"$WORK/baddisplay.out" 2>&1
rc=$?
check "dead display: exit status 1" equals "$rc" 1
check "dead display: one line on stderr" equals \
  "$(wc -l <"$WORK/baddisplay.out")" 1
check "no settings file made without a window" test ! -e "$INI"

# One lock per user, whatever the environment says.
start_app "$APP"
first=$APP_PID
env -u XDG_RUNTIME_DIR HOME=/nonexistent "$APP/tallyvane" >/dev/null 2>&1
check "a copy without XDG_RUNTIME_DIR ends at once with 0" equals "$?" 0
XDG_RUNTIME_DIR=$WORK "$APP/tallyvane" >/dev/null 2>&1
check "a copy with another XDG_RUNTIME_DIR ends at once with 0" equals "$?" 0
check "the first copy still runs" kill -0 "$first"
kill -TERM "$first"
wait_exit

# The display closes while the exit-time error box is open: exit 0.
if [ "$(id -u)" -eq 0 ]; then
  RO=$WORK/readonly
  read_only_program_folder "$RO" '[Form]\nTop=50\n'

  # An unprivileged user's copy: a root-owned file in their own folder is
  # not theirs to replace.
  NOBODY=$WORK/nobody
  install_program "$NOBODY"
  printf '[Form]\nTop=60\nLeft=70\n' >"$NOBODY/tallyvane.ini"
  chmod 644 "$NOBODY/tallyvane.ini"
  chown -R 65534:65534 "$NOBODY"
  chown 0:0 "$NOBODY/tallyvane.ini"
  chmod 755 "$WORK"
  inode_before=$(stat -c '%i %U %a' "$NOBODY/tallyvane.ini")
  setpriv --reuid=65534 --regid=65534 --clear-groups \
    env HOME=/nonexistent "$NOBODY/tallyvane" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  WIN=$(window_named '^Tallyvane$' 10)
  check "unprivileged: stored position read" equals \
    "$(frame_corner "$WIN" 2>/dev/null)" "70 60"
  kill -TERM "$APP_PID"
  wait_box
  check "unprivileged: refused write reported" test -n "$BOX"
  sleep 0.2
  xdotool key Return
  wait_exit
  check "unprivileged: exit code 0" equals "$?" 0
  check "unprivileged: root's file kept with its inode, owner and mode" equals \
    "$(stat -c '%i %U %a' "$NOBODY/tallyvane.ini")" "$inode_before"
  check "unprivileged: content unchanged" equals \
    "$(cat "$NOBODY/tallyvane.ini")" "$(printf '[Form]\nTop=60\nLeft=70')"

  start_app "$RO"
  kill -TERM "$APP_PID"
  wait_box
  check "error box open at exit" test -n "$BOX"
  kill "$WM_PID"
  kill "$X_PID"
  wait "$X_PID" 2>/dev/null
  X_PID= WM_PID=
  wait_exit
  check "display closing during the exit-time box: exit code 0" equals "$?" 0
  check "display closing during the box: file unchanged" equals \
    "$(cat "$RO/tallyvane.ini")" "$(printf '[Form]\nTop=50')"
else
  echo "skipped: read-only folder and unprivileged user (need root)"
fi

finish
