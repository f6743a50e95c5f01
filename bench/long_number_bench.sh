#!/usr/bin/env bash
# Long numbers on the real calculator window, under Xvfb with openbox. The
# clipboard holds a number of N digits (zeros, then 1), pasted with Ctrl+V:
#   - a digit, Backspace and change sign (F9) from key press to repaint of
#     X, at 20 and at 10,000,000 digits, typing a decimal number;
#   - a 1 MiB paste until it shows;
#   - 50 times Backspace and a digit on a 1,000,000-digit number: what they
#     add to the resident memory, and whether all 100 steps undo;
#   - two 50,000,000-digit numbers pasted (with ENT between) and 97 digits:
#     whether all 100 undos repaint, and the peak resident memory;
#   - a 60 MiB paste against the same transfer between two xclips, and its
#     peak memory; a 200 MB paste, refused, likewise; a key while
#     SILENT_OWNER (a clipboard owner that never answers,
#     tests/xvfb/clipboard_owner in its silent mode) holds the clipboard.
# Usage: long_number_bench.sh BENCH_BUILD_FOLDER [RUNS] (11 by default)
set -uo pipefail
BUILD=${1:?bench build folder}
RUNS=${2:-11}
source "$(dirname "$0")/bench_fixture.sh"

digits() { head -c $(($1 - 1)) /dev/zero | tr '\0' '0'; printf 1; }
probe() {  # probe MODE N PROBE_ARGS...: one probe line, N digits pasted
  local mode=$1 n=$2
  shift 2
  printf '[Form]\nTop=100\nLeft=100\nMode=%s\n' "$mode" >"$WORK/app/tallyvane.ini"
  pkill -x xclip 2>/dev/null
  digits "$n" | xclip -selection clipboard -i
  "$PROBE" "$@" -- "$APP_BIN"
}
row() { printf '%-44s %12s\n' "$@"; }
# raw_transfer N: the median ms of three moves of N digits between two
# clipboard programs (xclip to xclip).
raw_transfer() {
  pkill -x xclip 2>/dev/null
  # Not on this function's output: the owner stays after it, and the
  # caller reads that output to its end.
  digits "$1" | xclip -selection clipboard -i >/dev/null 2>&1
  sleep 1
  : >"$WORK/raw.txt"
  for _ in 1 2 3; do
    local start
    start=$(date +%s%N)
    timeout 60 xclip -o -selection clipboard >/dev/null
    echo $((($(date +%s%N) - start) / 1000000)) >>"$WORK/raw.txt"
  done
  stats "$WORK/raw.txt" 1 | cut -d' ' -f1
}

: >"$WORK/ratios.txt"
for key in digit:0x31 Backspace:0xff08 F9:0xffc6; do
  name=${key%:*} sym=${key#*:}
  for n in 20 10000000; do
    : >"$WORK/keys.txt"
    for _ in $(seq "$RUNS"); do
      probe 0 "$n" --paste --keys 10 --key "$sym" >>"$WORK/keys.txt"
    done
    read -r ms _ < <(stats "$WORK/keys.txt" 3)
    row "$name at $n digits (ms)" "$ms"
    echo "$name $n $ms" >>"$WORK/ratios.txt"
  done
done

: >"$WORK/mega.txt"
for _ in $(seq "$RUNS"); do probe 1 1048576 --paste >>"$WORK/mega.txt"; done
read -r mp _ < <(stats "$WORK/mega.txt" 4)
row "1 MiB paste shown (ms)" "$mp"

# 1,000,000 digits, 50 times Backspace and 1, then the hundred steps undone.
steps=$(for _ in $(seq 50); do printf '0xff08 0x31 '; done)
probe 1 1000000 --paste --rss --press "$steps" --rss --press "C-0x7a*100" \
  >"$WORK/steps.txt"
read -r _ _ _ _ sr sa _ before after <"$WORK/steps.txt"
row "100 steps on 1,000,000 digits add (MiB)" \
  "$(awk -v a="$after" -v b="$before" 'BEGIN { printf "%.1f", (a - b) / 1024 }')"
row "  presses that repainted" "$sr of $sa"

# Two 50,000,000-digit numbers, ENT between, 97 digits, then 100 undos.
probe 1 50000000 --press "C-0x76 0xff0d C-0x76 0x31*97" --keys 100 --key C-0x7a \
  >"$WORK/fifty.txt"
read -r _ _ _ _ fr fa fp <"$WORK/fifty.txt"
row "two 50 MB pastes: presses that repainted" "$fr of $fa"
row "two 50 MB pastes: peak resident memory (MiB)" \
  "$(awk -v p="$fp" 'BEGIN { printf "%.1f", p / 1024 }')"

# A 60 MiB paste against the same transfer between two clipboard programs
# (xclip to xclip), and its peak memory above the window's own; then a key
# while a clipboard owner that never answers holds the clipboard.
big=$((60 * 1024 * 1024))
raw=$(raw_transfer "$big")
: >"$WORK/big.txt"
for _ in 1 2 3; do probe 1 "$big" --paste >>"$WORK/big.txt"; done
read -r bigms _ < <(stats "$WORK/big.txt" 4)
read -r bigpeak _ < <(stats "$WORK/big.txt" 7)
row "60 MiB paste shown (ms)" "$bigms"
row "60 MiB between two clipboard programs (ms)" "$raw"

# A 200 MB paste, over the limit: refused, and read no further than the
# limit. The time until the window answers again (a digit typed right after
# Ctrl+V shows) and its peak memory, against the whole transfer between two
# clipboard programs.
huge=200000000
raw200=$(raw_transfer "$huge")
# An owner left in the middle of its transfer may not answer again (xclip
# does not), so each run has a new one.
: >"$WORK/huge.txt"
for _ in 1 2 3; do probe 1 "$huge" --paste-refused >>"$WORK/huge.txt"; done
read -r hugems _ < <(stats "$WORK/huge.txt" 4)
read -r hugepeak _ < <(stats "$WORK/huge.txt" 7)
row "200 MB paste refused, window answers (ms)" "$hugems"
row "200 MB between two clipboard programs (ms)" "$raw200"
row "200 MB paste refused: peak resident memory (MiB)" \
  "$(awk -v p="$hugepeak" 'BEGIN { printf "%.1f", p / 1024 }')"
pkill -x xclip 2>/dev/null
if [ -n "${SILENT_OWNER:-}" ]; then
  "$SILENT_OWNER" >/dev/null &
  silent=$!
  sleep 0.5
  "$PROBE" --keys 11 -- "$APP_BIN" >"$WORK/silent.txt"
  kill "$silent"
  read -r silentkey _ < <(stats "$WORK/silent.txt" 3)
fi

for key in digit Backspace F9; do
  goal "$key at 10,000,000 digits / at 20 digits" "$(awk -v k="$key" '
    $1 == k && $2 == 20 { short = $3 } $1 == k && $2 == 10000000 { long = $3 }
    END { printf "%.2f", long / short }' "$WORK/ratios.txt")" 2
done
goal "1 MiB paste shown (ms)" "$mp" 50
goal "100 steps on 1,000,000 digits add (MiB)" \
  "$(awk -v a="$after" -v b="$before" 'BEGIN { printf "%.1f", (a - b) / 1024 }')" 10
goal "100 steps on 1,000,000 digits: presses that did not repaint" \
  "$((sa - sr))" 0
goal "two 50 MB pastes: presses that did not repaint" "$((fa - fr))" 0
goal "60 MiB paste / the same between two clipboard programs" \
  "$(ratio "$bigms" "$raw")" 1.5
goal "60 MiB paste: peak memory over 35 MiB, per byte pasted" \
  "$(awk -v p="$bigpeak" -v n="$big" 'BEGIN { printf "%.2f", (p * 1024 - 35e6) / n }')" 2
# Refused sooner than the transfer it does not take in, holding no more
# than the limit's 64 MiB above the window's own 35 MiB, twice over.
goal "200 MB paste refused / the same between two clipboard programs" \
  "$(ratio "$hugems" "$raw200")" 1
goal "200 MB paste refused: peak memory (MiB)" \
  "$(awk -v p="$hugepeak" 'BEGIN { printf "%.1f", p / 1024 }')" 170
[ -n "${silentkey:-}" ] &&
  goal "a key while a silent owner holds the clipboard (ms)" "$silentkey" 2
goal "two 50 MB pastes: peak resident memory (MiB)" \
  "$(awk -v p="$fp" 'BEGIN { printf "%.1f", p / 1024 }')" 300
