#!/usr/bin/env bash
# What the Windows program says to a screen reader, recorded where it
# arrives: in a wine prefix of this test's own, a stand-in for the system's
# uiautomationcore.dll (forced native for this test alone) writes each
# notification the program raises, and a stand-in screen reader asks the
# window for its root as a reader does. Checks the start, a result in Dec,
# the mode switch spelled in Hex, a refusal, and flips of the bits panel.
# Usage: windows/uia_test.sh ZIP BUILD_BIN_FOLDER ARTIFACT_FOLDER
ZIP=$(readlink -f "${1:?zip}")
BIN=$(readlink -f "${2:?folder of uia_recorder.dll and uia_client.exe}")
PROGRAM=$ZIP
ARTIFACTS=${3:?artifact folder}
TV_WATCHDOG=${TV_WATCHDOG:-300}  # wine starts slowly, a new prefix more so
source "$(dirname "$0")/../tests/xvfb/fixture.sh"

export WINEPREFIX=$WORK/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="uiautomationcore=n;mscoree=;mshtml="
export TALLYVANE_UIA_RECORD=$WORK/uia.txt
WINE=$(command -v wine64 || echo /usr/lib/wine/wine64)
start_x
"$WINE" wineboot --init >/dev/null 2>&1
"$(dirname "$WINE")/wineserver" -w 2>/dev/null
cp "$BIN/uia_recorder.dll" "$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll"
: >"$TALLYVANE_UIA_RECORD"

DIR=$WORK/program
mkdir -p "$DIR"
(cd "$DIR" && unzip -q "$ZIP")
EXE=$(ls "$DIR"/*/tallyvane.exe)

# The reader first, so that it asks as soon as the window is there.
"$WINE" "$BIN/uia_client.exe" >"$WORK/client.log" 2>&1 &
CLIENT_PID=$!
source "$(dirname "$0")/start_exe.sh"
start_exe
check "the window appears" test -n "$WIN"
wait "$CLIENT_PID"
check "the reader asked for the root" equals "$?" 0

recorded() { grep -qxF "notification	$1" "$TALLYVANE_UIA_RECORD"; }
check "the start says the mode and X" eventually recorded "Hex 0"
timeout 5 xdotool windowactivate --sync "$WIN" 2>/dev/null
keys() { for k in "$@"; do xdotool key --clearmodifiers "$k"; sleep 0.3; done; }
keys F6 7 Return 5 asterisk
check "a result in Dec" eventually recorded "35"
keys F5
check "the mode switch, spelled in Hex" eventually recorded "Hex 2 3"
keys Return 0 slash
check "a refusal" eventually recorded "0 では割れません"
# The bits panel: a flip of bit 0, then of bit 5, of X = 0, each raised as
# every result; F5 in Hex already says the mode and X.
keys ctrl+b shift+Tab space
check "a flip of bit 0 says X" eventually recorded "1"
keys Left Left Left Left Left space
check "a flip of bit 5 says X, spelled in Hex" eventually recorded "2 1"
keys F5
check "F5 in Hex says the mode and X" eventually recorded "Hex 2 1"
keys ctrl+c
check "a copy is confirmed with what it copied" eventually recorded "コピーしました 2 1"
cp "$TALLYVANE_UIA_RECORD" "$ARTIFACTS/uia-record.txt"

kill "$APP_PID" 2>/dev/null
"$(dirname "$WINE")/wineserver" -k 2>/dev/null
finish
