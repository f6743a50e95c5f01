#!/usr/bin/env bash
# The Windows release under wine on Xvfb with openbox, unpacked into a
# folder whose name no single code page spells: the window appears titled
# "Tallyvane" at the design position, a second copy ends at once with 0 and
# no second window, typed keys run the operations, and closing it writes
# tallyvane.ini beside the exe with CRLF line endings. Screenshots land in the artifact folder.
# Usage: windows/real_window_test.sh ZIP ARTIFACT_FOLDER
ZIP=$(readlink -f "${1:?zip}")
PROGRAM=$ZIP
TV_WATCHDOG=${TV_WATCHDOG:-300}  # wine starts slowly
source "$(dirname "$0")/../tests/xvfb/fixture.sh"

# The same wine prefix as the Windows tests (the fixture points HOME elsewhere).
export WINEPREFIX=${WINEPREFIX:-$(getent passwd "$(id -u)" | cut -d: -f6)/.cache/tallyvane/wine}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
WINE=$(command -v wine64 || echo /usr/lib/wine/wine64)

start_x
# Wine's own first-run set-up, once per prefix, before anything is timed.
"$WINE" wineboot --init >/dev/null 2>&1
"$(dirname "$WINE")/wineserver" -w 2>/dev/null
# The screen's DPI as the prefix has it (96 unless a run before this one
# stopped half-way).
set_dpi() {
  "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
    /d "$1" /f >/dev/null 2>&1
  "$(dirname "$WINE")/wineserver" -w 2>/dev/null
}
set_dpi 96

DIR="$WORK/ツール Ωmega"
mkdir -p "$DIR"
(cd "$DIR" && unzip -q "$ZIP")
EXE=$(ls "$DIR"/*/tallyvane.exe)
FOLDER=$(dirname "$EXE")

# What a user reads beside the program: what it is, its licence, and the
# licences and sources of the libraries it ships; and none of those
# libraries names a folder of the machine that built it.
for f in README.txt LICENSE.txt THIRD-PARTY.txt licenses/LGPL-3.txt \
  licenses/GPL-3.txt licenses/qt6-base-copyright.txt \
  licenses/gcc-copyright.txt licenses/mingw-w64-copyright.txt; do
  check "the zip holds $f" test -s "$FOLDER/$f"
done
check "THIRD-PARTY.txt names the Qt source's version" \
  grep -q "apt-get source qt6-base=[0-9]" "$FOLDER/THIRD-PARTY.txt"
built_on() {  # the DLLs and the program that name a folder of the build's
  local f
  for f in "$FOLDER"/*.dll "$FOLDER"/*/*.dll "$FOLDER"/*.exe; do
    strings -a "$f" | grep -qE "$HOME_OF_BUILD|/root/|/home/|/work/" &&
      echo "${f#"$FOLDER"/}"
  done
}
HOME_OF_BUILD=$(getent passwd "$(id -u)" | cut -d: -f6)
check "no DLL names a folder of the machine that built it" equals "$(built_on)" ""

source "$(dirname "$0")/start_exe.sh"

start_exe
if [ -z "$WIN" ]; then
  echo "FAILED: the window did not appear"
  sed 's/^/  app: /' "$WORK/app.log"
  exit 1
fi
sleep 1
check "window titled Tallyvane" equals "$(xdotool getwindowname "$WIN")" Tallyvane
# Wine places the Windows frame (which the program positions) a pixel or two
# off the window manager's frame; the exact position shows in the file.
near() {  # near "X Y" "X0 Y0": within 4 pixels each way
  local x y x0 y0
  read -r x y <<<"$1"
  read -r x0 y0 <<<"$2"
  [ $((x > x0 ? x - x0 : x0 - x)) -le 4 ] && [ $((y > y0 ? y - y0 : y0 - y)) -le 4 ] ||
    { echo "  got '$1', expected near '$2'"; false; }
}
design_corner=$(frame_corner "$WIN")
check "frame at the design position" near "$design_corner" "205 110"
check "kept above other windows" is_above "$WIN"
import -window root "$ARTIFACTS/windows-calculator.png"

start=$(date +%s%N)
timeout 30 "$WINE" "$EXE" >/dev/null 2>&1
rc=$?
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
check "second copy exits 0 (${elapsed_ms} ms)" equals "$rc" 0
check "still one calculator window" equals \
  "$(xdotool search --onlyvisible --name '^Tallyvane$' | wc -l)" 1

# Typed digits reach the window.
timeout 5 xdotool windowactivate --sync "$WIN" 2>/dev/null
xdotool type --delay 50 12
xdotool key Return
sleep 0.5
import -window root "$ARTIFACTS/windows-typed.png"
# The operation keys, X read back through the clipboard. (A German
# keyboard's AltGr cannot be played to wine through XTEST; the widget tests
# under wine type "|" and "~" as Windows reports AltGr, with Ctrl and Alt.)
xdotool key f f Return 3 c bar
check "| is OR" equals "$(copied_x)" FF
xdotool key asciitilde
check "~ is NOT" equals "$(copied_x)" FFFFFF00
xdotool key 1 2 asciicircum 4 less 8 greater 7 percent
check "^, <, > and %" equals "$(copied_x)" FFFFFFFF  # FFFFFF00 ^ 12 < 4 > 8 % 7
# Closing from the menu: File > Exit.
exit_from_menu "$WIN"
check "exit code 0 after File > Exit" equals "$?" 0
check "settings written beside the exe with CRLF" equals \
  "$(od -An -c "$FOLDER/tallyvane.ini" 2>/dev/null | tr -s ' ' | tr -d '\n')" \
  "$(printf '[Form]\r\nTop=110\r\nLeft=205\r\nMode=1\r\n' | od -An -c | tr -s ' ' | tr -d '\n')"
"$(dirname "$WINE")/wineserver" -k 2>/dev/null

# Places that would leave part of the frame off the screen: the window
# moves the least it must to stand wholly on it (its left edge kept where
# only the top was off), and the file keeps the stored place. Wine's frame
# stands a pixel or two off the window manager's: the offset at the design
# place is the yardstick.
read -r dx dy < <(echo "$design_corner" | awk '{print $1 - 205, $2 - 110}')
read -r SCREEN_W SCREEN_H < <(xdpyinfo | awk '/dimensions:/ {sub("x", " ", $2); print $2}')
for stored in "300 -1000" "5000 5000" "900 300"; do
  read -r left top <<<"$stored"
  printf '[Form]\r\nTop=%s\r\nLeft=%s\r\nMode=1\r\n' "$top" "$left" >"$FOLDER/tallyvane.ini"
  start_exe
  check "stored $left,$top: window appears" test -n "$WIN"
  wholly_on_screen() {
    local x y w h
    read -r x y < <(frame_corner "$WIN")
    read -r w h < <(frame_size "$WIN")
    [ -n "$x" ] && [ $((x - dx)) -ge 0 ] && [ $((y - dy)) -ge 0 ] &&
      [ $((x + w)) -le "$SCREEN_W" ] && [ $((y + h)) -le "$SCREEN_H" ] ||
      { echo "  frame at $x,$y, $w x $h"; false; }
  }
  check "stored $left,$top: the whole frame on the screen" eventually wholly_on_screen
  if [ "$left" = 300 ]; then
    check "stored 300,-1000: left edge kept" equals \
      "$(frame_corner "$WIN" | awk '{print $1}')" $((300 + dx))
  fi
  exit_from_menu "$WIN"
  check "stored $left,$top: written back unchanged" equals \
    "$(tr -d '\r' <"$FOLDER/tallyvane.ini" | grep -E '^(Top|Left)=' | tr '\n' ' ')" \
    "Top=$top Left=$left "
  "$(dirname "$WINE")/wineserver" -k 2>/dev/null
done

# At 120 DPI the stored place is in screen pixels, and an unmoved window
# writes back exactly what it read (odd values are the ones a 96-DPI unit
# would round away).
set_dpi 120
printf '[Form]\r\nTop=301\r\nLeft=403\r\nMode=1\r\n' >"$FOLDER/tallyvane.ini"
start_exe
check "window appears at 120 DPI" test -n "$WIN"
sleep 1
# (The window manager's frame stands for the Windows frame only roughly at
# this scale: wine's caption is taller than the one drawn around it.)
import -window root "$ARTIFACTS/windows-calculator-120dpi.png"
exit_from_menu "$WIN"
check "120 DPI: exit code 0" equals "$?" 0
check "120 DPI: the same place written back" equals \
  "$(tr -d '\r' <"$FOLDER/tallyvane.ini" | grep -E '^(Top|Left)=' | tr '\n' ' ')" \
  "Top=301 Left=403 "
set_dpi 96
"$(dirname "$WINE")/wineserver" -k 2>/dev/null
finish
