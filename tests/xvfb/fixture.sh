# The real-window fixture, sourced once, first, by every script that runs
# the program in a real window (tests/xvfb, and the Windows, Debian package
# and benchmark scripts), with no arguments so that it can start the script
# again with the script's own. It gives each script:
# - isolation: a process and mount namespace of its own, with a private
#   instance-lock folder, so that scripts run side by side and beside a
#   calculator that is already open, and everything a script started ends
#   with it;
# - a private X server (start_x) with the window manager TV_WM, or none;
# - a copy of the program in a folder of its own (install_program), and
#   small checks that say what went wrong.
# CTest gives the rest: labels, time limits, and RESOURCE_LOCK where tests
# share something no namespace can part (the unprivileged user's lock).
#
# The instance lock lives in ~/.local/state/tallyvane (the home from the
# password database), the same for every copy of the user's: each test gets
# a private folder there of its own, so tests can run side by side and
# beside a calculator that is already open. It also gets a process
# namespace of its own: when the script ends, everything it started ends
# with it (session buses and the services they start would otherwise
# outlive it). Root makes both directly. An ordinary user makes them in a
# user namespace of their own, as its root, then goes on as themselves in
# a namespace inside it, so that the program and the checks run under the
# user's own id.
# The user's instance-lock folder: in the home the password database gives.
tv_lock_folder_of() {  # tv_lock_folder_of UID
  echo "$(getent passwd "$1" | cut -d: -f6)/.local/state/tallyvane"
}
if [ -z "${TV_PRIVATE_RUN_USER:-}" ] && command -v unshare >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then
    export TV_PRIVATE_RUN_USER=1
    exec unshare --mount --propagation private --pid --fork --kill-child \
      --mount-proc bash "$0" "$@"
  elif unshare --user --map-root-user true 2>/dev/null; then
    export TV_PRIVATE_RUN_USER=1 TV_RUN_UID=$(id -u) TV_RUN_GID=$(id -g)
    exec unshare --user --map-root-user --mount --propagation private \
      --pid --fork --kill-child --mount-proc bash "$0" "$@"
  fi
fi
if [ -n "${TV_PRIVATE_RUN_USER:-}" ] && [ "$(id -u)" -eq 0 ]; then
  tv_lock_folder=$(tv_lock_folder_of "${TV_RUN_UID:-0}")
  mkdir -p "$tv_lock_folder" && chmod 700 "$tv_lock_folder" &&
    mount -t tmpfs -o mode=700,size=1m tmpfs "$tv_lock_folder" &&
    export TV_PRIVATE_LOCK=1
  if [ -n "${TV_RUN_UID:-}" ]; then
    # Back to the user's own id, with the private lock folder in place.
    exec unshare --user --map-user="$TV_RUN_UID" --map-group="$TV_RUN_GID" \
      bash "$0" "$@"
  fi
  # Session buses and the services they start look for the runtime folder.
  mkdir -p /run/user
  mount -t tmpfs -o mode=755,size=16m tmpfs /run/user
  mkdir -m 700 /run/user/0
fi

if [ -z "${TV_PRIVATE_LOCK:-}" ] && [ "$(id -u)" -ne 0 ]; then
  # No private lock folder to be had: the user's own lock is the tests'
  # lock too.
  tv_lock="$(tv_lock_folder_of "$(id -u)")/Kelmarithe.lock"
  if [ -f "$tv_lock" ] && ! flock -n "$tv_lock" true 2>/dev/null; then
    echo "skipped: a Tallyvane of yours is open and this system gives no" \
      "user namespace to keep the test's lock apart from it; close it, or" \
      "run the tests as root"
    exit 77
  fi
fi

source "$(dirname "${BASH_SOURCE[0]}")/display.sh"

set -uo pipefail
# The program (or the build folder, for the install test) and the folder for
# screenshots: PROGRAM and ARTIFACTS as the script set them, or else its
# first two arguments.
PROGRAM=${PROGRAM:-${1:?program}}
ARTIFACTS=${ARTIFACTS:-${2:?artifact folder}}
mkdir -p "$ARTIFACTS"
WORK=$(mktemp -d /tmp/tv-xvfb.XXXXXX)
export XDG_RUNTIME_DIR=$WORK/runtime HOME=$WORK/home
# Temporary files in $WORK too: a copy started without XDG_RUNTIME_DIR has
# the toolkit make its runtime folder in the temporary folder.
export TMPDIR=$WORK/tmp
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# Window titles are Japanese: xdotool and the checks match them as UTF-8
# whatever locale the user runs in.
export LC_ALL=C.UTF-8
failures=0
MOUNTS=()

# A trace of every step, and a watchdog: a script still running after
# TV_WATCHDOG seconds (100; 0 for none) says where it stood, and its hung steps are
# ended so that it reports and cleans up before the test's own time-out.
exec 19>"$WORK/trace"
BASH_XTRACEFD=19
PS4='+ ${EPOCHREALTIME} ${BASH_SOURCE##*/}:${LINENO}: '
set -x
trap 'echo "FAILED: still running after ${TV_WATCHDOG:-100} s"; failures=$((failures + 1))
  tail -n 25 "$WORK/trace" | sed "s/^/  trace: /"; exit 1' USR1
WATCHDOG_PID=
if [ "${TV_WATCHDOG:-100}" != 0 ]; then
  (
    sleep "${TV_WATCHDOG:-100}" </dev/null >/dev/null 2>&1
    kill -USR1 $$
    pkill -TERM -P $$
  ) >/dev/null 2>&1 19>&- &
  WATCHDOG_PID=$!
  disown "$WATCHDOG_PID"  # not one of the jobs; no notice when it is ended
fi

cleanup() {
  set +x
  trap '' USR1
  if [ -n "$WATCHDOG_PID" ]; then
    # The watchdog first, so that it cannot act once its sleep is gone.
    local sleeper
    sleeper=$(pgrep -P "$WATCHDOG_PID")
    kill -KILL "$WATCHDOG_PID" 2>/dev/null
    [ -n "$sleeper" ] && kill $sleeper 2>/dev/null
  fi
  for m in "${MOUNTS[@]}"; do umount -l "$m" 2>/dev/null; done
  [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null
  [ -n "${X_PID:-}" ] && kill "$X_PID" 2>/dev/null
  [ -n "$SPEECH_PID" ] && kill "$SPEECH_PID" 2>/dev/null
  [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null
  # Whatever this script started and is still running gets 5 s to end (a
  # program loses its display with the X server), then is named and killed.
  local left _
  for _ in $(seq 50); do
    left=$(jobs -pr)
    [ -z "$left" ] && break
    sleep 0.1
  done
  if [ -n "$left" ]; then
    echo "note: still running at the end, killed:"
    # shellcheck disable=SC2086
    ps -o pid=,stat=,args= -p $left | sed 's/^/  /'
    # shellcheck disable=SC2086
    kill -KILL $left 2>/dev/null
  fi
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAILED: $what"
    failures=$((failures + 1))
  fi
}

# start_x [Xvfb options]: a private X server and the window manager.
# Tried twice, in case either does not come up.
start_x() {
  local attempt
  for attempt in 1 2; do
    start_x_once "$@" && return 0
    echo "note: X server or ${TV_WM:-openbox} did not come up (attempt $attempt)"
    sed 's/^/  wm: /' "$WORK/wm.log" 2>/dev/null
    sed 's/^/  xvfb: /' "$WORK/xvfb.log" 2>/dev/null
    kill "$WM_PID" "$X_PID" 2>/dev/null
    wait "$WM_PID" "$X_PID" 2>/dev/null
    WM_PID= X_PID=
  done
  echo "FAILED: no X server with ${TV_WM:-openbox}"
  exit 1
}

start_x_once() {
  WM_PID=
  start_xvfb "$WORK/xvfb.log" "$@" || return 1
  # A session bus of its own: the program would otherwise have libdbus
  # autolaunch one on the display, which outlives it.
  [ -n "$BUS_PID" ] || start_session_bus || return 1
  # The window manager: openbox unless TV_WM names another (icewm, xfwm4,
  # fluxbox).
  case ${TV_WM:-openbox} in
    openbox)
      # An empty configuration: openbox's defaults, no menus to look for.
      echo '<openbox_config xmlns="http://openbox.org/3.4/rc"/>' >"$WORK/rc.xml"
      openbox --config-file "$WORK/rc.xml" >"$WORK/wm.log" 2>&1 &
      ;;
    icewm)
      HOME=$WORK/home icewm >"$WORK/wm.log" 2>&1 &
      ;;
    fluxbox)
      # Its defaults, made in the private home on its first start, but for
      # the wallpaper: Debian's cannot be drawn here, and the message box
      # that says so would open at some moment and take the focus.
      mkdir -p "$WORK/home/.fluxbox"
      echo 'background: unset' >"$WORK/home/.fluxbox/overlay"
      HOME=$WORK/home fluxbox >"$WORK/wm.log" 2>&1 &
      ;;
    xfwm4)
      # xfwm4 reads its settings from xfconf, over the session bus.
      xfwm4 --compositor=off --sm-client-disable >"$WORK/wm.log" 2>&1 &
      ;;
    *)
      echo "unknown window manager ${TV_WM}"
      kill "$X_PID"
      exit 1
      ;;
  esac
  WM_PID=$!
  local deadline=$((SECONDS + 20))
  while [ "$SECONDS" -lt "$deadline" ]; do
    # The client list is set once the window manager has taken the screen.
    if timeout 2 xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q "window id" ||
      timeout 2 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |
      grep -q "window id"; then
      sleep 0.3
      return 0
    fi
    kill -0 "$X_PID" 2>/dev/null && kill -0 "$WM_PID" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# start_session_bus: a session bus of the script's own, its socket in $WORK
# (so nothing of it outlives the script), as DBUS_SESSION_BUS_ADDRESS. It
# starts the desktop's services on demand only with BUS_SERVICES=1 (for the
# screen-reader tests); otherwise nothing is started behind a test's back.
BUS_PID=
BUS_SERVICES=
start_session_bus() {
  local services=
  [ -n "$BUS_SERVICES" ] && services='<standard_session_servicedirs/>'
  cat >"$WORK/session-bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:dir=$WORK</listen>
  <auth>EXTERNAL</auth>
  $services
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  dbus-daemon --config-file="$WORK/session-bus.conf" --nofork --nopidfile \
    --print-address=7 7>"$WORK/session-bus.address" \
    >"$WORK/session-bus.log" 2>&1 &
  BUS_PID=$!
  local _
  for _ in $(seq 100); do
    [ -s "$WORK/session-bus.address" ] && break
    kill -0 "$BUS_PID" 2>/dev/null || break
    sleep 0.05
  done
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/session-bus.address")
  export DBUS_SESSION_BUS_ADDRESS
  [ -n "$DBUS_SESSION_BUS_ADDRESS" ]
}

# start_speech_server: a speech-dispatcher of the script's own for a screen
# reader, never the user's: its configuration, socket and logs in $WORK, no
# sound device, and a module that writes each utterance to $SPOKEN as a
# line "LANGUAGE TEXT". Nothing autospawns another one: the user's
# configuration is the test's own home's, which forbids it.
SPEECH_PID=
start_speech_server() {
  local conf=$WORK/speech
  SPOKEN=$WORK/spoken.txt
  mkdir -p "$conf/modules" "$conf/log" "$HOME/.config/speech-dispatcher"
  : >"$SPOKEN"
  cat >"$conf/speechd.conf" <<EOF
LogLevel 4
LogDir "$conf/log"
DisableAutoSpawn
AudioOutputMethod "libao"
AddModule "record" "sd_generic" "record.conf"
DefaultModule record
LanguageDefaultModule "en" "record"
LanguageDefaultModule "ja" "record"
EOF
  cp "$conf/speechd.conf" "$HOME/.config/speech-dispatcher/speechd.conf"
  # libao's null driver: the module never needs a sound device.
  echo default_driver=null >"$HOME/.libao"
  # The module puts the text in single quotes, escaping its own.
  cat >"$conf/modules/record.conf" <<EOF
GenericExecuteSynth "echo '\$LANGUAGE' '\$DATA' >> $SPOKEN"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "ja" "ja" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "ja" "MALE1" "ja"
EOF
  export SPEECHD_ADDRESS=unix_socket:$conf/speechd.sock
  speech-dispatcher --run-single --timeout 0 --config-dir "$conf" \
    --communication-method unix_socket --socket-path "$conf/speechd.sock" \
    --module-dir /usr/lib/speech-dispatcher-modules \
    >"$conf/log/server.out" 2>&1 &
  SPEECH_PID=$!
  local _
  for _ in $(seq 100); do
    [ -S "$conf/speechd.sock" ] && return 0
    kill -0 "$SPEECH_PID" 2>/dev/null || break
    sleep 0.05
  done
  return 1
}

# start_accessible_app: the X server, the AT-SPI bus in the script's own
# session bus, with applications told to talk as a screen reader tells
# them when it starts (so that the program is there for one at once), and
# the program in $WORK/app, its window active.
ATSPI_PID=
start_accessible_app() {
  BUS_SERVICES=1
  start_x
  start_accessibility_bus
  install_program "$WORK/app"
  check "window appears" start_app "$WORK/app"
  timeout 5 xdotool windowactivate --sync "$WIN" 2>/dev/null
}
start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 &
  ATSPI_PID=$!
  # Asked of the session bus itself, which starts nothing: a call to the
  # name before the launcher holds it would have the bus start another
  # launcher, which takes the name and leaves this one to end.
  for _ in $(seq 200); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
      grep -q 'boolean true' && break
    sleep 0.05
  done
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
    string:ScreenReaderEnabled variant:boolean:true >/dev/null
}

install_program() {  # install_program FOLDER: copies the program there
  mkdir -p "$1"
  cp "$PROGRAM" "$1/tallyvane"
}

# read_only_program_folder FOLDER INI: the program in a read-only mount,
# with INI (printf format) as its settings file (needs root).
read_only_program_folder() {
  mkdir -p "$1"
  mount -t tmpfs -o size=64m tmpfs "$1" && MOUNTS+=("$1")
  install_program "$1"
  # shellcheck disable=SC2059
  printf "$2" >"$1/tallyvane.ini"
  mount -o remount,bind,ro "$1"
}

APP_PID=
start_app() {  # start_app FOLDER: starts it, waits for its window
  "$1/tallyvane" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  WIN=$(window_named '^Tallyvane$' 10)
  [ -n "$WIN" ]
}

wait_exit() {  # wait_exit: the app's exit code, or 124 after 10 s
  for _ in $(seq 200); do
    if ! kill -0 "$APP_PID" 2>/dev/null; then
      wait "$APP_PID"
      return $?
    fi
    sleep 0.05
  done
  return 124
}

# The outer corner of a window's frame, as "left top".
# Waits up to 5 s for the window manager to have framed the window (the
# frame extents are set a moment after the window shows).
frame_corner() {
  local x y l= t= _
  for _ in $(seq 100); do
    read -r l _ t _ < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
      grep '=' | sed 's/.*= //; s/,//g')
    [ -n "$t" ] && break
    sleep 0.05
  done
  x=$(xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left Y/ {print $4}')
  [ -n "$x" ] && [ -n "$t" ] || return 0
  echo "$((x - l)) $((y - t))"
}

# The size of a window with its frame, as "width height".
frame_size() {
  local el er et eb w h
  read -r el er et eb < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
    sed 's/.*= //; s/,//g')
  read -r w h < <(client_size "$1")
  echo "$((w + el + er)) $((h + et + eb))"
}

# exit_from_menu WINDOW: File > Exit by the keyboard; returns the program's
# exit code (as wait_exit does).
exit_from_menu() {
  timeout 5 xdotool windowactivate --sync "$1" 2>/dev/null
  xdotool key --clearmodifiers alt+f
  sleep 0.5
  xdotool key x
  wait_exit
}

# What X shows, through Ctrl+C and the clipboard of the focused window.
copied_x() {
  xdotool key ctrl+c
  sleep 0.2
  timeout 3 xclip -o -selection clipboard 2>/dev/null
}

# other_window_named PATTERN WINDOW [WAIT]: a visible window named PATTERN
# that is not WINDOW, waiting up to WAIT seconds (5) for it.
other_window_named() {
  local _ w
  for _ in $(seq $((${3:-5} * 10 + 1))); do
    for w in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
      [ "$w" != "$2" ] && { echo "$w"; return; }
    done
    [ "${3:-5}" = 0 ] && return
    sleep 0.1
  done
}

# window_named PATTERN [WAIT]: the first visible window named PATTERN,
# waiting up to WAIT seconds (5) for one. A window that goes away while it
# is looked at only means another look (xdotool's --sync would end on the
# X error).
window_named() { other_window_named "$1" "" "${2:-5}"; }

# no_window_named PATTERN: no visible window is named PATTERN.
no_window_named() { [ -z "$(other_window_named "$1" "" 0)" ]; }

# transient_for BOX WINDOW: BOX is WINDOW's transient (so the window manager
# gives WINDOW the focus back when BOX closes).
transient_for() {
  local owner
  owner=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$owner" ] && [ $((owner)) -eq $(($2)) ] ||
    { echo "  transient for '${owner}', expected $2"; false; }
}

# What a window asks its frame to offer, as the Motif hints' functions and
# decorations ("0x2c 0x3a").
motif_hints() {
  xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null |
    sed -n 's/.*= *0x[0-9a-f]*, *\(0x[0-9a-f]*\), *\(0x[0-9a-f]*\).*/\1 \2/p'
}

# offers_none_of WINDOW ACTION...: where the window manager lists what it
# lets the user do with a window (_NET_WM_ALLOWED_ACTIONS), none of the
# actions is there; a window manager that lists nothing passes.
offers_none_of() {
  local win=$1 actions a
  shift
  actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep '=')
  for a in "$@"; do
    case $actions in
      *"_NET_WM_ACTION_$a"*) echo "  offers $a"; return 1 ;;
    esac
  done
}

is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }

# The size of a window's client area, as "width height".
client_size() {
  xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}'
}

# eventually COMMAND...: COMMAND succeeds within 10 s (a window manager on a
# loaded machine takes its time to publish a window's new state: fluxbox
# once took over 3 s to stop offering a fixed window's resizing); it says
# why not only at the last try.
eventually() {
  local _
  for _ in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  "$@"
}

is_above() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
not_above() {
  ! is_above "$1" || {
    echo "  still $(xprop -id "$1" _NET_WM_STATE), mapped: $(xwininfo -id "$1" | awk '/Map State/ {print $3}')"
    false
  }
}
equals() { [ "$1" = "$2" ] || { echo "  got '$1', expected '$2'"; false; }; }

finish() {
  if [ "$failures" -eq 0 ]; then
    echo "all real-window checks passed"
    exit 0
  fi
  echo "$failures real-window check(s) failed"
  sed 's/^/  app: /' "$WORK/app.log"
  [ -f "$WORK/wm.log" ] && tail -n 40 "$WORK/wm.log" | sed 's/^/  wm: /'
  [ -f "$WORK/weston.log" ] && tail -n 40 "$WORK/weston.log" | sed 's/^/  weston: /'
  exit 1
}
