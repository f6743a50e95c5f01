#!/usr/bin/env bash
# The program with a real screen reader: Orca, headless, its speech read
# from its debug log (no sound device is needed), driven by keys as a blind
# user works. Checks what Orca says for a result, a mode switch, Overflow,
# the error box, a context menu and the About box, and that the menus
# stay open.
# Usage: orca_test.sh PROGRAM ARTIFACT_FOLDER
#
# Everything Orca talks to is the test's own: the X server, the session and
# accessibility buses, a speech-dispatcher with its own configuration and
# socket (no sound device), and a home of its own for Orca's settings. So a
# screen reader or speech server the user runs meanwhile is neither met nor
# stopped.
source "$(dirname "$0")/fixture.sh"
command -v orca >/dev/null || { echo "FAILED: no orca"; exit 1; }

# Orca first, then the program, as a blind user starts it: what the start
# says is heard.
BUS_SERVICES=1
start_x
start_accessibility_bus
check "the speech server starts" start_speech_server
# Orca refuses to start beside another Orca of the same user, which it looks
# for with "pgrep -u UID -x orca" across the whole system where no process
# namespace of the test's own hides the user's: the test's Orca, which
# shares nothing with that one, is told there is none.
mkdir -p "$WORK/orca-bin"
cat >"$WORK/orca-bin/pgrep" <<'EOF'
#!/bin/sh
case " $* " in *" -x orca "*) exit 1 ;; esac
exec /usr/bin/pgrep "$@"
EOF
chmod +x "$WORK/orca-bin/pgrep"
# Orca with settings of its own, in the test's home. What it says is read
# from its log; the speech server hears it too.
LOG=$WORK/orca.log
PATH=$WORK/orca-bin:$PATH orca --debug-file="$LOG" >"$WORK/orca.out" 2>&1 &
ORCA_PID=$!
started() { grep -aq "SPEECH OUTPUT: 'Screen reader on" "$LOG" 2>/dev/null; }
for _ in $(seq 300); do started && break; sleep 0.1; done
started || cp "$LOG" "$ARTIFACTS/orca-start.log"
check "Orca starts" started
heard_by_server() { grep -q "Screen reader on" "$SPOKEN"; }
check "the speech server hears Orca" eventually heard_by_server

# What Orca said since the mark: its speech lines, one an utterance.
spoken() { sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *{.*/\1/p" "$LOG"; }
mark() { MARK=$(spoken | wc -l); }
said_since_mark() { spoken | tail -n +"$((MARK + 1))"; }
# Orca writes its log in blocks: a Shift press (which the calculator
# ignores) makes it write on, so that what it said shows.
poke() { xdotool key shift; }
# heard whole|part TEXT: an utterance since the mark is TEXT, or holds it,
# within 4 s.
heard() {
  local i match=-qF
  [ "$1" = whole ] && match=-qxF
  for i in $(seq 40); do
    said_since_mark | grep "$match" -- "$2" && return 0
    [ $((i % 10)) -eq 0 ] && poke
    sleep 0.1
  done
  echo "  said: $(said_since_mark | tr '\n' '|')"
  false
}
says() { heard whole "$1"; }
says_part() { heard part "$1"; }
keys() { for k in "$@"; do xdotool key --clearmodifiers "$k"; sleep 0.3; done; }
# Orca asked to end; one still busy with what it was saying may not hear
# it, and is ended after 5 s.
stop_orca() {
  kill "$ORCA_PID" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$ORCA_PID" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$ORCA_PID" 2>/dev/null
  wait "$ORCA_PID" 2>/dev/null
}
# A window of the program's besides its main one is open: a menu or a box.
other_window_open() {
  local id
  for id in $(xdotool search --onlyvisible --classname '^tallyvane$' 2>/dev/null); do
    [ "$id" != "$WIN" ] && return 0
  done
  return 1
}
all_closed() { ! other_window_open; }

# The start says the mode and X, after the window.
mark
install_program "$WORK/app"
check "window appears" start_app "$WORK/app"
timeout 5 xdotool windowactivate --sync "$WIN" 2>/dev/null
check "the start says the mode and X" says "notification Hex 0."

# A result: 1 2 ENT 3 + in Hex.
mark
keys 1 2 Return
check "ENT says the number, spelled in Hex" says "notification 1 2."
mark
keys 3 plus
check "+ says the result" says "notification 1 5."
# The mode switch says the mode and X.
mark
keys F6
check "F6 says the mode and X" says "notification Dec 21."
mark
keys F6
check "F6 in Dec says the mode and X again" says "notification Dec 21."
# A division by zero is refused, and says so.
mark
keys Return 0 slash
check "a zero divisor is heard" says "notification 0 では割れません."
keys BackSpace
# Overflow, once; the first key it locks says how to leave it, the next
# says nothing new.
mark
keys 9 9 9 9 9 9 9 9 9 9 9 Return
check "Overflow is said" says "notification Overflow."
mark
keys 5
check "the first locked key says the lock" says \
  "notification Overflow: CLEAR で解除."
# Orca says what the program tells in order: once the undo that follows is
# heard, anything the locked key made it say would have come before it.
mark
keys 6
keys ctrl+z
check "undo says X" says "notification 99999999999."
check "a second locked key says nothing new" equals \
  "$(said_since_mark | grep -c '^notification')" 1
# The error box, read whole: back to the number before ENT, whose divisor
# does not read.
mark
keys slash
check "the error box is read" says_part "'99999999999' は整数ではありません"
keys Return
check "the error box closes" eventually all_closed

# The display's context menu, opened by Shift+F10, says where it stands.
keys shift+Tab Down
mark
keys shift+F10
check "Shift+F10's menu is said, with the item's key" says_part \
  "元に戻す(U)	Ctrl+Z"
menu_mark=$MARK
echo "  heard for Shift+F10: $(said_since_mark | tr '\n' '|')"
mark
keys Escape
check "Escape closes the menu" eventually all_closed
# Back on X, which holds a number that does not read as 32 bits: it is
# said, then its description says so.
check "Escape says the display, and that X does not fit" says_part \
  "32 ビットに収まりません."
echo "  heard after Escape: $(said_since_mark | tr '\n' '|')"
# The window stays the active one while its menu is open: it is not said
# again as the menu opens (after its first item) or as it closes.
check "the window is not said again for its menu" equals \
  "$(spoken | tail -n +"$((menu_mark + 1))" | grep -c '^Tallyvane frame')" 0
mark
keys shift+F10
check "the menu is said again when it opens again" says_part \
  "元に戻す(U)	Ctrl+Z"
keys Escape
check "Escape closes the menu again" eventually all_closed
# Escape from a submenu (opened by its access key) says its item, the
# menu the user is back in standing on it.
keys shift+F10 b
mark
keys Escape
check "Escape from the submenu says its item" says_part "ビット演算(B)"
echo "  heard after the submenu's Escape: $(said_since_mark | tr '\n' '|')"
keys Escape
check "Escape closes the menu at last" eventually all_closed

# F10 opens the menu bar on its first item; Right goes on to the Help menu,
# which is said (not the display behind it); two Escapes leave the menus
# and say the display the focus was on.
mark
keys F10
check "F10's menu is said" says_part "終了(X)"
mark
keys Right
check "Right goes on to the Help menu's first item" says_part "キー一覧(K)"
keys Escape
mark
keys Escape
check "leaving the menus says the display again" says_part "read only text"

# The menus stay open with Orca running, and the About box is read.
menu_open() { other_window_open; }
# Opened by Alt+F, the menu is still open half a second later (a loaded
# machine may take its time to show it, but not close it again).
open_menus=0
for _ in $(seq 20); do
  timeout 5 xdotool windowactivate --sync "$WIN" 2>/dev/null
  xdotool key --clearmodifiers alt+f
  for _ in $(seq 30); do menu_open && break; sleep 0.1; done
  sleep 0.5
  menu_open && open_menus=$((open_menus + 1))
  xdotool key --clearmodifiers Escape Escape
  for _ in $(seq 30); do menu_open || break; sleep 0.1; done
done
check "the File menu stays open (20 of 20)" equals "$open_menus" 20
mark
timeout 5 xdotool windowactivate --sync "$WIN" 2>/dev/null
xdotool key --clearmodifiers alt+h
check "Alt+H opens the Help menu" eventually menu_open
xdotool key a
check "the About box is read, every label" says_part \
  "製品名: Tallyvane 電卓 Version 1.0.0.0 2002/05/27 (C) The Tallyvane developers Web サイト https://tallyvane.example/"
# Return is its OK (Escape does nothing there).
keys Return
check "Return closes the About box" eventually all_closed

# F1 opens the key list, which is read; Escape closes it.
mark
keys F1
check "F1's key list is read" says_part "キー一覧"
# Row by row: the key, then what it does.
mark
keys Down
check "Down reads the next row, its key and what it does" says_part "A - F"
check "and what it does" says_part "16進数字（Hex モードのみ）"
echo "  heard for Down in the key list: $(said_since_mark | tr '\n' '|')"
keys Escape
# Orca may still be reading the list's rows: it hands the key on after.
for _ in $(seq 100); do all_closed && break; sleep 0.1; done
check "Escape closes the key list" all_closed

# The bits panel, with X = 1F in Hex: the cells are check boxes named by
# their bit, one Tab stop before ENT; Space flips a bit, heard as the
# cell's change and then X as every result.
printf '0x1F' | xclip -selection clipboard -i
# xclip takes the clipboard from its background process.
for _ in $(seq 50); do
  [ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null)" = 0x1F ] && break
  sleep 0.1
done
mark
keys ctrl+v F5
check "the pasted number in Hex" says_part "notification Hex 1 F."
keys ctrl+b Tab
mark
keys shift+Tab
check "the panel's first cell is said as a check box" says_part "ビット 0 check box"
keys Left Left Left Left
mark
keys Left
check "Left goes on to bit 5" says_part "ビット 5"
mark
keys space
check "Space flips bit 5 and X is said" says_part "notification 3 F."
# The cell's new state comes first: Orca says it interrupting whatever it
# is saying, so after X's result it would cut the result off.
said_in_order() {
  said_since_mark | awk -v a="$1" -v b="$2" \
    '$0 == a { seen = 1 } $0 == b && seen { ok = 1 } END { exit !ok }'
}
check "the flip is heard as the cell checked, then X" said_in_order \
  "checked" "notification 3 F."
echo "  heard for the flip of bit 5: $(said_since_mark | tr '\n' '|')"
# A copy is confirmed with what it copied.
mark
keys ctrl+c
check "Ctrl+C says the copy and X" says_part "notification コピーしました 3 F."
# Tab from the panel to ENT, to +, into the mode selector, then Right to
# the other mode: the Tab says the group once ("Mode panel.", not again as
# each item's label) and the item; Right says the new item alone.
keys Tab Tab
mark
keys Tab
check "Tab into the mode selector says its group" says_part "Mode panel."
check "and its item" says_part "Hex."
check "the group is named once" equals \
  "$(said_since_mark | grep -c '^Mode')" 1
echo "  heard for the Tab into the mode selector: $(said_since_mark | tr '\n' '|')"
mark
keys Right
check "Right says the other item" says_part "Dec."
check "and not the group again" equals "$(said_since_mark | grep -c '^Mode')" 0
echo "  heard for Right: $(said_since_mark | tr '\n' '|')"
pkill -x xclip

# Orca in Japanese: the language of its speech is Orca's, from its own
# locale (the application's texts carry none that Orca 43 reads), so there
# every utterance reaches the speech server as ja.
stop_orca
mkdir -p "$WORK/locale"
if localedef -i ja_JP -f UTF-8 "$WORK/locale/ja_JP.UTF-8" >/dev/null 2>&1; then
  before=$(wc -l <"$SPOKEN")
  LOCPATH=$WORK/locale LC_ALL=ja_JP.UTF-8 LANG=ja_JP.UTF-8 \
    PATH=$WORK/orca-bin:$PATH orca --debug-file="$WORK/orca-ja.log" \
    >"$WORK/orca-ja.out" 2>&1 &
  ORCA_PID=$!
  spoke_since() { [ "$(wc -l <"$SPOKEN")" -gt $((before + 2)) ]; }
  for _ in $(seq 300); do spoke_since && break; sleep 0.1; done
  timeout 5 xdotool windowactivate --sync "$WIN" 2>/dev/null
  keys 1 2 Return
  # The echo of the last key is the last thing said of them.
  return_heard() { tail -n +"$((before + 1))" "$SPOKEN" | grep -q "^ja return"; }
  for _ in $(seq 100); do return_heard && break; sleep 0.1; done
  check "Orca in Japanese: the keys are heard" return_heard
  tail -n +"$((before + 1))" "$SPOKEN" >"$ARTIFACTS/speech-server-ja.txt"
  check "Orca in Japanese: the speech server hears it" spoke_since
  check "Orca in Japanese: every utterance in ja" eval \
    '! grep -qv "^ja " "$ARTIFACTS/speech-server-ja.txt"'
  stop_orca
else
  echo "skipped: Orca in Japanese (no ja_JP locale can be made here)"
fi

cp "$LOG" "$ARTIFACTS/orca.log" 2>/dev/null
cp "$SPOKEN" "$ARTIFACTS/speech-server-spoken.txt" 2>/dev/null
spoken >"$ARTIFACTS/orca-spoken.txt"
stop_orca
kill -TERM "$APP_PID"
wait_exit
check "exit code 0" equals "$?" 0
kill "$ATSPI_PID" 2>/dev/null

finish
