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


def eventually(condition, timeout=10):
    """Whether `condition()` comes true within `timeout` seconds, asked
    again every 50 ms: what the calculator does arrives through the bus."""
    end = time.time() + timeout
    while True:
        try:
            if condition():
                return True
        except Exception:  # a node that went away meanwhile
            pass
        if time.time() >= end:
            return False
        time.sleep(0.05)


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
check("keypad through actions: 12 ENT 3A + gives 4C",
      eventually(lambda: stack() == "4C 0 0 0"), stack())

# Typing goes to the focused window, as for any user.
subprocess.run(["xdotool", "type", "--delay", "30", "7*"], check=True)
check("typed 7 * multiplies", eventually(lambda: stack() == "214 0 0 0"), stack())
press("CLEAR")
check("CLEAR through its action", eventually(lambda: text("X") == "0"), stack())

# Dec through the mode item's action, then a divisor that does not read:
# the error box, and afterwards the keyboard still reaches the calculator.
dec = next(n for n in nodes if n.getRoleName() == "radio button" and n.name == "Dec")
dec.queryAction().doAction(0)
check("Dec selected through its action", eventually(
    lambda: stack() == "0 0 0 0" and
    not buttons["A"].getState().contains(pyatspi.STATE_ENABLED)), stack())
subprocess.run(["xdotool", "type", "--delay", "30", "99999999999/"], check=True)


def boxes():
    return [c for c in app if c is not None and c.getRoleName() in ("alert", "dialog")]


def box_text():
    return " ".join(n.name for b in boxes() for n in walk(b) if n.getRoleName() == "label")


check("error box names the number",
      eventually(lambda: "'99999999999' は整数ではありません." in box_text()), box_text())
subprocess.run(["xdotool", "key", "Return"], check=True)
check("the error box closes", eventually(lambda: not boxes()))
subprocess.run(["xdotool", "type", "--delay", "30", "5"], check=True)
check("typing goes on after the box",
      eventually(lambda: text("X") == "999999999995"), stack())

# A number pasted from the clipboard, read back as a screen reader reads X.
press("CLEAR")
check("CLEAR before the paste", eventually(lambda: text("X") == "0"), stack())
subprocess.run(["xclip", "-selection", "clipboard", "-i"],
               input=b"  -1234\n", check=True)


def clipboard():
    return subprocess.run(["xclip", "-selection", "clipboard", "-o"],
                          capture_output=True, timeout=5).stdout


# xclip takes the clipboard from its background process.
check("xclip holds the clipboard", eventually(lambda: clipboard() == b"  -1234\n"))
subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+v"], check=True)
check("pasted number read from X", eventually(lambda: text("X") == "-1234"), stack())
subprocess.run(["xdotool", "key", "BackSpace"], check=True)
check("Backspace takes its last digit", eventually(lambda: text("X") == "-123"), stack())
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
    def about():
        return [c for c in app if c is not None and
                c.getRoleName() in ("dialog", "frame") and c.name == "バージョン情報"]

    def about_has_focus():
        return any(n.getState().contains(pyatspi.STATE_FOCUSED)
                   for b in about() for n in walk(b))

    check("About box open after the action returned",
          eventually(lambda: len(about()) == 1))
    # Return reaches the box's OK once the box has the keyboard focus.
    check("About box has the focus", eventually(about_has_focus))
    subprocess.run(["xdotool", "key", "Return"], check=True)
    check("About box closed by Return", eventually(
        lambda: not any(b.getState().contains(pyatspi.STATE_SHOWING)
                        for b in about())))

# The bits panel: each bit a check box "ビット N", checked for a 1, whose
# action flips that bit of X (-123 is FFFFFF85: bit 5 is 0).
subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+b"], check=True)


def cells():
    return {n.name: n for n in walk(frame) if n.getRoleName() == "check box"
            and n.name.startswith("ビット ")}


check("Ctrl+B shows 32 bits as check boxes",
      eventually(lambda: len(cells()) == 32), sorted(cells()))
bits = cells()
if "ビット 5" in bits:
    def checked(name):
        return bits[name].getState().contains(pyatspi.STATE_CHECKED)
    check("a 1 is checked, a 0 is not",
          checked("ビット 0") and checked("ビット 31") and not checked("ビット 5"))
    bits["ビット 5"].queryAction().doAction(0)
    check("its action flips the bit of X",
          eventually(lambda: text("X") == "-91"), stack())
    check("and the cell is checked", eventually(lambda: checked("ビット 5")))
sys.exit(1 if failures else 0)
