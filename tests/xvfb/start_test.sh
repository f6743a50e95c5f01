#!/usr/bin/env bash
# The real program started the way careless launchers, hostile users and
# package upgrades start it: closed or broken standard streams, the
# toolkit's own options, tight limits, the lock place reached before and
# after a log-in or taken by another user, a link another user planted, a
# file size limit, and its own file or folder replaced while it runs.
# Usage: start_test.sh PROGRAM ARTIFACT_FOLDER
source "$(dirname "$0")/fixture.sh"

start_x -ac
APP=$WORK/app
install_program "$APP"
INI=$APP/tallyvane.ini
LOCK="$(tv_lock_folder_of "$(id -u)")/Kelmarithe.lock"

# Waits for the program's window, then File > Exit; the exit code.
window_then_exit() {
  WIN=$(window_named '^Tallyvane$' 10)
  [ -n "$WIN" ] || return 99
  exit_from_menu "$WIN"
}
stored() { tr -d '\r' <"$INI" | tr '\n' ' '; }

# Closed streams, with a warning from the toolkit at start (no runtime
# folder): it must neither hang in the display connection nor land in the
# lock file.
for streams in "both" "stderr"; do
  rm -f "$INI"
  if [ "$streams" = both ]; then
    env -u XDG_RUNTIME_DIR "$APP/tallyvane" >&- 2>&- <&- &
  else
    env -u XDG_RUNTIME_DIR "$APP/tallyvane" 2>&- &
  fi
  APP_PID=$!
  window_then_exit
  check "$streams closed: runs and ends with 0" equals "$?" 0
  check "$streams closed: settings written" equals "$(stored)" \
    "[Form] Top=110 Left=205 Mode=1 "
  check "$streams closed: nothing written into the lock" equals \
    "$(stat -c %s "$LOCK")" 0
done

# stderr a pipe whose reader is gone: a warning at start, and then the
# normal exit with the settings written.
rm -f "$INI"
python3 - "$APP/tallyvane" <<'PY' &
import os, subprocess, sys
r, w = os.pipe()
os.close(r)
env = dict(os.environ)
env.pop("XDG_RUNTIME_DIR", None)
sys.exit(subprocess.Popen([sys.argv[1]], stderr=w, env=env).wait())
PY
APP_PID=$!
window_then_exit
check "broken stderr pipe: ends with 0, not by SIGPIPE" equals "$?" 0
check "broken stderr pipe: settings written" test -s "$INI"

# The toolkit's options are not taken from the command line.
printf '[Form]\nTop=300\nLeft=400\n' >"$INI"
"$APP/tallyvane" -platform offscreen -qwindowtitle Evil \
  -qwindowgeometry 100x100+600+500 -display :4711 >/dev/null 2>&1 &
APP_PID=$!
WIN=$(window_named '^Tallyvane$' 10)
check "toolkit options: a window on this display, its own title" test -n "$WIN"
check "toolkit options: at the stored place" equals "$(frame_corner "$WIN")" \
  "400 300"
exit_from_menu "$WIN" >/dev/null
check "toolkit options: the stored place written back" equals "$(stored)" \
  "[Form] Top=300 Left=400 Mode=1 "

# A platform in the environment that shows nothing on this screen is as if
# none was asked for: the window comes here; of a list, the first that
# shows one is taken.
for platform in offscreen minimal "vnc:size=100x100" "offscreen;xcb"; do
  QT_QPA_PLATFORM=$platform "$APP/tallyvane" >/dev/null 2>&1 &
  APP_PID=$!
  WIN=$(window_named '^Tallyvane$' 10)
  check "QT_QPA_PLATFORM=$platform: the window on this display" test -n "$WIN"
  exit_from_menu "$WIN" >/dev/null
  check "QT_QPA_PLATFORM=$platform: exit code 0" equals "$?" 0
done

# Limits: a soft limit is raised; a hard one too small is one line, exit 1.
# (prlimit, not the shell's ulimit: this script's own trace must not meet
# the limits.)
for limit in --nofile=11 --stack=65536; do
  prlimit "$limit" "$APP/tallyvane" >"$WORK/limit.out" 2>&1
  check "hard $limit: exit status 1" equals "$?" 1
  check "hard $limit: one line says why" equals \
    "$(grep -cE 'file descriptors|stack' "$WORK/limit.out")/$(wc -l <"$WORK/limit.out")" 1/1
  prlimit "$limit:" "$APP/tallyvane" >/dev/null 2>&1 &
  APP_PID=$!
  window_then_exit
  check "soft $limit: raised, runs and ends with 0" equals "$?" 0
done

# One lock place before and after a log-in makes the runtime folder.
rmdir /run/user/0
start_app "$APP"
first=$APP_PID
mkdir -m 700 /run/user/0
XDG_RUNTIME_DIR=/run/user/0 "$APP/tallyvane" >/dev/null 2>&1
check "after a log-in: a second copy ends at once with 0" equals "$?" 0
check "the first copy still runs" kill -0 "$first"
kill -TERM "$first"
wait_exit

# A file size limit: the exit write fails with the box, the old file is
# kept and nothing is left beside it.
printf '[Form]\nTop=300\nLeft=400\n' >"$INI"
prlimit --fsize=0 "$APP/tallyvane" >/dev/null 2>&1 &
APP_PID=$!
WIN=$(window_named '^Tallyvane$' 10)
kill -TERM "$APP_PID"
BOX=$(other_window_named '^Tallyvane$' "$WIN")
check "file size limit: the refused write reported" test -n "$BOX"
sleep 0.2
xdotool key Return
wait_exit
check "file size limit: exit code 0" equals "$?" 0
check "file size limit: old file kept" equals "$(stored)" "[Form] Top=300 Left=400 "
check "file size limit: nothing left beside it" equals "$(ls "$APP")" \
  "$(printf 'tallyvane\ntallyvane.ini')"

# The program replaced by an upgrade while it runs: the settings still go
# beside it, not into the current folder.
rm -f "$INI"
mkdir "$WORK/cwd"
(cd "$WORK/cwd" && exec "$APP/tallyvane") >/dev/null 2>&1 &
APP_PID=$!
WIN=$(window_named '^Tallyvane$' 10)
cp "$APP/tallyvane" "$APP/tallyvane.new"
mv "$APP/tallyvane.new" "$APP/tallyvane"
exit_from_menu "$WIN" >/dev/null
check "program replaced: settings beside it" test -s "$INI"
check "program replaced: nothing in the current folder" equals \
  "$(ls -A "$WORK/cwd")" ""

# Its folder renamed (an uninstall) while it runs: the box, and the folder
# does not come back.
start_app "$APP"
mv "$APP" "$APP.moved"
kill -TERM "$APP_PID"
BOX=$(other_window_named '^Tallyvane$' "$WIN")
check "folder renamed: the refused write reported" test -n "$BOX"
sleep 0.2
xdotool key Return
wait_exit
check "folder renamed: exit code 0" equals "$?" 0
check "folder renamed: not made again" test ! -e "$APP"
mv "$APP.moved" "$APP"

if [ "$(id -u)" -eq 0 ]; then
  # A link that another user planted in a folder everyone may write (not
  # sticky): neither read nor written through.
  SHARED=$WORK/shared
  install_program "$SHARED"
  chmod 777 "$SHARED"
  printf 'root only\n' >"$WORK/notes.txt"
  chmod 600 "$WORK/notes.txt"
  ln -s "$WORK/notes.txt" "$SHARED/tallyvane.ini"
  chown -h 65534:65534 "$SHARED/tallyvane.ini"
  start_app "$SHARED"
  check "planted link: defaults" equals "$(frame_corner "$WIN")" "205 110"
  kill -TERM "$APP_PID"
  BOX=$(other_window_named '^Tallyvane$' "$WIN")
  check "planted link: the refused write reported" test -n "$BOX"
  sleep 0.2
  xdotool key Return
  wait_exit
  check "planted link: exit code 0" equals "$?" 0
  check "planted link: root's file untouched" equals \
    "$(cat "$WORK/notes.txt") $(stat -c '%U %a' "$WORK/notes.txt")" \
    "root only root 600"

  # A user without a home whose lock name in /tmp another user has taken
  # still runs, and only once.
  NOBODY=$WORK/nobody
  install_program "$NOBODY"
  chown -R 65534:65534 "$NOBODY"
  chmod 755 "$WORK"
  taken=/tmp/tallyvane-65534
  # The user's own folder from an earlier run is put aside meanwhile.
  aside=
  if [ -e "$taken" ] && [ "$(stat -c %u "$taken")" = 65534 ]; then
    aside=$WORK/taken-aside
    mv "$taken" "$aside"
  fi
  next_was_there=
  [ -e "$taken.1" ] && next_was_there=1
  made_taken=
  if [ ! -e "$taken" ]; then
    mkdir -m 700 "$taken" && made_taken=1
  fi
  as_nobody() {
    setpriv --reuid=65534 --regid=65534 --clear-groups \
      env HOME=/nonexistent "$NOBODY/tallyvane" "$@"
  }
  if [ "$(stat -c %u "$taken")" != 65534 ]; then
    as_nobody >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    WIN=$(window_named '^Tallyvane$' 10)
    check "lock name taken by another user: still runs" test -n "$WIN"
    as_nobody >/dev/null 2>&1
    check "lock name taken: a second copy ends at once with 0" equals "$?" 0
    exit_from_menu "$WIN" >/dev/null
    check "lock name taken: ends with 0" equals "$?" 0
  else
    echo "skipped: $taken is the unprivileged user's own here"
  fi
  [ -n "$made_taken" ] && rmdir "$taken"
  [ -n "$aside" ] && mv "$aside" "$taken"
  [ -z "$next_was_there" ] && rm -rf "$taken.1"
else
  echo "skipped: planted link and other users (need root)"
fi

finish
