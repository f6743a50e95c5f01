# Sourced by the Windows real-window scripts after the fixture, with WINE
# and EXE set.
# start_exe: starts the program, sets WIN to its window (empty if none came).
# Polled rather than waited for: wine creates and drops helper windows while
# it starts, which can end a waiting search with an X error.
start_exe() {
  "$WINE" "$EXE" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  WIN=
  for _ in $(seq 240); do
    WIN=$(xdotool search --onlyvisible --name '^Tallyvane$' 2>/dev/null | head -n1)
    [ -n "$WIN" ] && break
    sleep 0.25
  done
}
