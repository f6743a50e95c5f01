#!/usr/bin/env bash
# Start-up time, peak memory and key-press latency of the real calculator
# window beside two floors, measured interleaved under Xvfb with openbox:
#   bare floor: a plain Qt Widgets window with the same controls and Qt's
#               default fonts (what any such program pays);
#   floor:      the same with the program's own fonts, icon and layout.
# Then how long a second copy takes to end while the first runs. (The
# long-number figures are long_number_bench.sh's.) With BASE_PROGRAM set
# (the same program built from an earlier commit, named by BASE_NAME), that
# one starts in the same interleaved runs too, and the start-up ratio of
# the two is given.
# Usage: startup_bench.sh BENCH_BUILD_FOLDER [RUNS]
set -uo pipefail
BUILD=${1:?bench build folder}
RUNS=${2:-11}
source "$(dirname "$0")/bench_fixture.sh"
mkdir -p "$WORK/floor"
cp "$BUILD/bench/tallyvane_floor" "$BUILD/bench/tallyvane_bare_floor" \
  "$WORK/floor/"
BARE=$WORK/floor/tallyvane_bare_floor
FLOOR=$WORK/floor/tallyvane_floor

BASE=
if [ -n "${BASE_PROGRAM:-}" ]; then
  mkdir -p "$WORK/base"
  cp "$BASE_PROGRAM" "$WORK/base/tallyvane"
  BASE=$WORK/base/tallyvane
fi

# One warm-up each so that all start from a warm file cache.
for p in "$BARE" "$FLOOR" "$APP_BIN" $BASE; do "$PROBE" -- "$p" >/dev/null; done

: >"$WORK/bare.txt"
: >"$WORK/floor.txt"
: >"$WORK/app.txt"
: >"$WORK/base.txt"
for _ in $(seq "$RUNS"); do
  "$PROBE" -- "$BARE" >>"$WORK/bare.txt"
  "$PROBE" -- "$FLOOR" >>"$WORK/floor.txt"
  "$PROBE" --keys 20 -- "$APP_BIN" >>"$WORK/app.txt"
  [ -z "$BASE" ] || "$PROBE" --keys 20 -- "$BASE" >>"$WORK/base.txt"
done

read -r bs bs_min bs_max < <(stats "$WORK/bare.txt" 1)
read -r fs fs_min fs_max < <(stats "$WORK/floor.txt" 1)
read -r as as_min as_max < <(stats "$WORK/app.txt" 1)
read -r bm bm_min bm_max < <(stats "$WORK/bare.txt" 2)
read -r fm fm_min fm_max < <(stats "$WORK/floor.txt" 2)
read -r am am_min am_max < <(stats "$WORK/app.txt" 2)
read -r ak ak_min ak_max < <(stats "$WORK/app.txt" 3)

row() { printf '%-30s %10s %10s %10s\n' "$@"; }
row "($RUNS runs, interleaved)" median min max
row "bare floor start-up (ms)" "$bs" "$bs_min" "$bs_max"
row "floor start-up (ms)" "$fs" "$fs_min" "$fs_max"
row "tallyvane start-up (ms)" "$as" "$as_min" "$as_max"
row "bare floor peak RSS (KiB)" "$bm" "$bm_min" "$bm_max"
row "floor peak RSS (KiB)" "$fm" "$fm_min" "$fm_max"
row "tallyvane peak RSS (KiB)" "$am" "$am_min" "$am_max"
row "key press to repaint (ms)" "$ak" "$ak_min" "$ak_max"
if [ -n "$BASE" ]; then
  read -r ps ps_min ps_max < <(stats "$WORK/base.txt" 1)
  row "${BASE_NAME:-base} start-up (ms)" "$ps" "$ps_min" "$ps_max"
fi

# An operation key: NOT turns X between 0 and FFFFFFFF, a repaint each time.
: >"$WORK/not.txt"
for _ in $(seq "$RUNS"); do
  "$PROBE" --keys 20 --key 0x7e -- "$APP_BIN" >>"$WORK/not.txt"  # "~"
done
read -r kn _ < <(stats "$WORK/not.txt" 3)
row "operation key (~) (ms)" "$kn" "" ""

# A second copy while the first runs: it finds the lock taken and ends.
"$APP_BIN" >/dev/null 2>&1 &
first=$!
window_named '^Tallyvane$' 10 >/dev/null
: >"$WORK/second.txt"
for _ in $(seq "$RUNS"); do
  start=$(date +%s%N)
  "$APP_BIN" >/dev/null 2>&1
  awk -v ns=$(($(date +%s%N) - start)) 'BEGIN { printf "%.1f\n", ns / 1e6 }' \
    >>"$WORK/second.txt"
done
kill -TERM "$first"
wait "$first"
read -r sc sc_min sc_max < <(stats "$WORK/second.txt" 1)
row "second copy ends (ms)" "$sc" "$sc_min" "$sc_max"

echo "start-up ratio to the floor $(ratio "$as" "$fs")"

echo "peak memory ratio to the floor $(ratio "$am" "$fm"), to the bare floor $(ratio "$am" "$bm")"
goal "start-up ratio to the bare floor" "$(ratio "$as" "$bs")" 1.05
if [ -n "$BASE" ]; then
  goal "start-up ratio to ${BASE_NAME:-base}" "$(ratio "$as" "$ps")" 1.05
fi
goal "peak memory (MiB)" "$(ratio "$am" 1024)" 35
goal "key press to repaint, median (ms)" "$ak" 2
goal "operation key to repaint, median (ms)" "$kn" 2
goal "second copy ends (ms)" "$sc" 50
