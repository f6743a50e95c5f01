#!/usr/bin/env bash
# Start-up time, peak memory and key-press latency of the real calculator
# window beside a floor (a bare Qt Widgets program with the same controls),
# measured side by side under Xvfb with openbox.
# Usage: startup_bench.sh BENCH_BUILD_FOLDER [RUNS]
set -uo pipefail
BUILD=${1:?bench build folder}
RUNS=${2:-10}
source "$(dirname "$0")/../tests/xvfb/private_run_user.sh"
source "$(dirname "$0")/../tests/xvfb/lib.sh" "$BUILD/app/tallyvane" \
  "$BUILD/artifacts"

start_x
install_program "$WORK/app"
mkdir -p "$WORK/floor"
cp "$BUILD/bench/tallyvane_floor" "$WORK/floor/"
PROBE=$BUILD/bench/paint_probe

# One warm-up each so that both start from a warm file cache.
"$PROBE" -- "$WORK/floor/tallyvane_floor" >/dev/null
"$PROBE" -- "$WORK/app/tallyvane" >/dev/null

: >"$WORK/floor.txt"
: >"$WORK/app.txt"
for _ in $(seq "$RUNS"); do
  "$PROBE" -- "$WORK/floor/tallyvane_floor" >>"$WORK/floor.txt"
  "$PROBE" --keys 20 -- "$WORK/app/tallyvane" >>"$WORK/app.txt"
done

stats() {  # stats FILE COLUMN: median min max
  awk -v col="$2" '{print $col}' "$1" | sort -n | awk '
    {v[NR] = $1}
    END {
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%s %s %s", m, v[1], v[NR]
    }'
}
read -r fs fs_min fs_max < <(stats "$WORK/floor.txt" 1)
read -r as as_min as_max < <(stats "$WORK/app.txt" 1)
read -r fm fm_min fm_max < <(stats "$WORK/floor.txt" 2)
read -r am am_min am_max < <(stats "$WORK/app.txt" 2)
read -r ak ak_min ak_max < <(stats "$WORK/app.txt" 3)

printf '%-26s %10s %10s %10s\n' "($RUNS runs)" median min max
printf '%-26s %10s %10s %10s\n' "floor start-up (ms)" "$fs" "$fs_min" "$fs_max"
printf '%-26s %10s %10s %10s\n' "tallyvane start-up (ms)" "$as" "$as_min" "$as_max"
printf '%-26s %10s %10s %10s\n' "floor peak RSS (KiB)" "$fm" "$fm_min" "$fm_max"
printf '%-26s %10s %10s %10s\n' "tallyvane peak RSS (KiB)" "$am" "$am_min" "$am_max"
printf '%-26s %10s %10s %10s\n' "key press to repaint (ms)" "$ak" "$ak_min" "$ak_max"
awk -v a="$as" -v f="$fs" -v am="$am" -v fm="$fm" -v k="$ak" 'BEGIN {
  printf "start-up ratio %.2f (goal at most 1.10)\n", a / f
  printf "peak memory ratio %.2f (goal at most 1.10)\n", am / fm
  printf "key press to repaint %.2f ms median (goal at most 2 ms)\n", k
}'
