"""Uses the running calculator the way a screen-reader user would: finds its
window in the accessibility tree, reads the registers by their names, presses
keypad buttons through their actions, and checks what the registers show."""
import subprocess
import sys
import time

import pyatspi

failures = 0


def check(what, ok, detail=""):
    global failures
    print(("ok: " if ok else "FAILED: ") + what + (f" ({detail})" if detail and not ok else ""))
    if not ok:
        failures += 1


def find_app(timeout=15):
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and (app.name or "").lower() == "tallyvane":
                return app
        time.sleep(0.2)
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


app = find_app()
check("application found in the accessibility tree", app is not None)
if app is None:
    sys.exit(1)
frames = [c for c in app if c is not None and c.getRoleName() == "frame"]
check("its window is a frame named Tallyvane",
      any(f.name == "Tallyvane" for f in frames), [f.name for f in frames])
frame = next(f for f in frames if f.name == "Tallyvane")
nodes = list(walk(frame))
registers = {n.name: n for n in nodes if n.name in ("X", "Y", "Z", "T")
             and "Text" in pyatspi.listInterfaces(n)}
check("four registers by name", sorted(registers) == ["T", "X", "Y", "Z"],
      sorted(registers))
buttons = {n.name: n for n in nodes if n.getRoleName() == "push button"}
check("keypad buttons by caption",
      all(b in buttons for b in ["0", "9", "A", "F", "ENT", "+", "CLEAR", "X<>Y"]),
      sorted(buttons))
check("operator buttons say what they do",
      buttons["-"].description == "減算（キー -）"
      and buttons["X<>Y"].description == "X と Y を入れ替える",
      (buttons["-"].description, buttons["X<>Y"].description))
modes = [n.name for n in nodes if n.getRoleName() == "radio button"]
check("mode items Dec and Hex", modes == ["Dec", "Hex"], modes)


def text(name):
    t = registers[name].queryText()
    return t.getText(0, -1)


def stack():
    return " ".join(text(r) for r in "XYZT")


def press(*names):
    for name in names:
        buttons[name].queryAction().doAction(0)
        time.sleep(0.05)


check("registers read 0 at start", stack() == "0 0 0 0", stack())
press("1", "2", "ENT", "3", "A", "+")
time.sleep(0.2)
check("keypad through actions: 12 ENT 3A + gives 4C", stack() == "4C 0 0 0", stack())

# Typing goes to the focused window, as for any user.
subprocess.run(["xdotool", "type", "--delay", "30", "7*"], check=True)
time.sleep(0.3)
check("typed 7 * multiplies", stack() == "214 0 0 0", stack())
press("CLEAR")
time.sleep(0.2)
check("CLEAR through its action", text("X") == "0", stack())

# Dec through the mode item's action, then a divisor that does not read:
# the error box, and afterwards the keyboard still reaches the calculator.
dec = next(n for n in nodes if n.getRoleName() == "radio button" and n.name == "Dec")
dec.queryAction().doAction(0)
time.sleep(0.3)
check("Dec selected through its action", stack() == "0 0 0 0" and
      not buttons["A"].getState().contains(pyatspi.STATE_ENABLED), stack())
subprocess.run(["xdotool", "type", "--delay", "30", "99999999999/"], check=True)
time.sleep(0.5)
boxes = [c for c in app if c is not None and c.getRoleName() in ("alert", "dialog")]
box_text = " ".join(n.name for b in boxes for n in walk(b) if n.getRoleName() == "label")
check("error box names the number", "'99999999999' は整数ではありません." in box_text, box_text)
subprocess.run(["xdotool", "key", "Return"], check=True)
time.sleep(0.5)
subprocess.run(["xdotool", "type", "--delay", "30", "5"], check=True)
time.sleep(0.3)
check("typing goes on after the box", text("X") == "999999999995", stack())

# A number pasted from the clipboard, read back as a screen reader reads X.
press("CLEAR")
subprocess.run(["xclip", "-selection", "clipboard", "-i"],
               input=b"  -1234\n", check=True)
time.sleep(0.5)  # xclip takes the clipboard from its background process
subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+v"], check=True)
time.sleep(0.5)
check("pasted number read from X", text("X") == "-1234", stack())
subprocess.run(["xdotool", "key", "BackSpace"], check=True)
time.sleep(0.3)
check("Backspace takes its last digit", text("X") == "-123", stack())
# What a screen reader speaks after the name: the value signed, in
# hexadecimal (spelled) and (as it differs) unsigned, without the binary
# digits.
description = registers["X"].description
check("X describes its value, short to hear",
      description.split("\n") == [
          "符号付き10進: -123", "16進: F F F F F F 8 5",
          "符号なし10進: 4294967173"],
      description)
subprocess.run(["pkill", "-x", "xclip"])

# The Help menu's About item through its action: the call comes back while
# the box is open (it used to wait for the box to close, and time out).
items = [n for n in walk(app) if n.getRoleName() == "menu item" and
         "バージョン情報" in n.name]
check("About item in the menu", len(items) == 1, [n.name for n in items])
if items:
    items[0].queryAction().doAction(0)
    about = []
    for _ in range(50):
        about = [c for c in app if c is not None and
                 c.getRoleName() in ("dialog", "frame") and c.name == "バージョン情報"]
        if about:
            break
        time.sleep(0.1)
    check("About box open after the action returned", len(about) == 1)
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    time.sleep(0.5)
sys.exit(1 if failures else 0)
