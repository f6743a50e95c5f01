# The benchmarks' common start, sourced after BUILD (the bench build folder)
# is set: the real-window fixture with a private X server and openbox, the
# program installed in a folder of its own ($APP_BIN), the probe ($PROBE),
# and the figures' helpers.
PROGRAM=$BUILD/app/tallyvane ARTIFACTS=$BUILD/artifacts
TV_WATCHDOG=0  # the runs take minutes
source "$(dirname "${BASH_SOURCE[0]}")/../tests/xvfb/fixture.sh"
set +x

start_x
install_program "$WORK/app"
PROBE=$BUILD/bench/paint_probe
APP_BIN=$WORK/app/tallyvane

stats() {  # stats FILE COLUMN: median min max
  awk -v col="$2" '{print $col}' "$1" | sort -n | awk '
    {v[NR] = $1}
    END {
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%s %s %s", m, v[1], v[NR]
    }'
}

# The 1-minute load when the benchmarks began (BENCH_LOAD, as ./dev.sh
# bench reads it first), and the CPUs online.
BENCH_LOAD=${BENCH_LOAD:-$(cut -d' ' -f1 /proc/loadavg)}
BENCH_CPUS=$(nproc 2>/dev/null || echo 1)

# goal TEXT VALUE MOST: the figure, marked as meeting or missing its goal of
# at most MOST; ./dev.sh bench counts the marks. A time in milliseconds
# ("(ms)" in TEXT) is judged only while the load is below half the CPUs:
# on a busy machine it measures the others' work, and is printed as "not
# judged". A ratio of two figures taken in one interleaved run, a count or
# a size is judged always.
goal() {
  if [[ "$1" == *"(ms)"* ]] &&
    ! awk -v l="$BENCH_LOAD" -v n="$BENCH_CPUS" 'BEGIN { exit !(l < n / 2) }'; then
    echo "not judged: load $BENCH_LOAD: $1 $2 (goal at most $3)"
  elif awk -v v="$2" -v m="$3" 'BEGIN { exit !(v != "" && v + 0 <= m + 0) }'; then
    echo "goal met: $1 $2 (goal at most $3)"
  else
    echo "GOAL MISSED: $1 $2 (goal at most $3)"
  fi
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
