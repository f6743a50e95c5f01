# start_xvfb LOG [Xvfb options]: a private X server on a display of its own,
# for the real-window fixture and for the Windows tests alike. Sets DISPLAY
# and X_PID; returns non-zero when the server does not answer.
#
# The display is chosen here, one start at a time under a lock: an X server
# that looks for a free display itself (Xvfb -displayfd) tries the numbers
# in turn and can take over a running server's socket on its way past, so
# two starting side by side may end up on one display.
start_xvfb() {
  local log=$1 n serving=
  shift
  # The lock is this file's own, open for reading: nothing is left behind.
  exec 6<"${BASH_SOURCE[0]}"
  flock -w 60 6
  for n in $(seq 20 999); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
  done
  export DISPLAY=:$n
  # -noreset: the server must not reset itself when its last client leaves
  # (the probe below), or the next client may meet it resetting.
  Xvfb "$DISPLAY" -screen 0 "${SCREEN:-1024x768x24}" -nolisten tcp -noreset \
    "$@" 6>&- >"$log" 2>&1 &
  X_PID=$!
  for _ in $(seq 100); do
    timeout 2 xprop -root >/dev/null 2>&1 && serving=1 && break
    kill -0 "$X_PID" 2>/dev/null || break
    sleep 0.05
  done
  exec 6>&-
  [ -n "$serving" ]
}
