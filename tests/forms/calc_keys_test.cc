// The calculator window by the keyboard: the keys, where the focus goes,
// the menus opened by keys, undo and redo.
#include "tests/forms/calc_window_fixture.h"

namespace tallyvane {
namespace {

TEST_F(CalcWindowTest, KeyboardTable) {
  struct Case {
    bool dec;
    const char* typed;
    const char* stack;
  };
  const Case cases[] = {
      {true, "12", "12 0 0 0"},
      {true, "a", "0 0 0 0"},  // letters only in Hex
      {true, "7\r2-", "5 0 0 0"},
      {true, "6\r7*", "42 0 0 0"},
      {true, "7\r2/", "3 0 0 0"},
      {true, "7\r2+", "9 0 0 0"},
      {true, "9x=.!", "9 0 0 0"},  // everything else does nothing
      {false, "0a", "0a 0 0 0"},
      {false, "0a\r", "A A 0 0"},
      {false, "fF\r1+", "100 0 0 0"},
      {false, "g", "0 0 0 0"},
      {false, "FF\r3C&", "3C 0 0 0"},
      {false, "F0\rF|", "FF 0 0 0"},
      {false, "FF\rF0F^", "FF0 0 0 0"},
      {false, "0~", "FFFFFFFF 0 0 0"},
      {true, "5\r~7", "7 -6 5 0"},  // NOT is a result: the next one lifts
      {true, "1\r31<", "-2147483648 0 0 0"},
      {true, "64\r2>", "16 0 0 0"},
      {true, "17\r5%", "2 0 0 0"},
      {true, "7\r0%5", "05 7 0 0"},  // by zero: nothing, typing goes on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A zero in every register.
    for (const char* b : {"ButtonClr", "ButtonEnt", "ButtonEnt", "ButtonEnt"}) {
      Click(b);
    }
    if (c.dec) {
      SelectDec();
    } else {
      QTest::mouseClick(Radio("RadioGroup1Hex"), Qt::LeftButton);
    }
    Button("ButtonClr")->setFocus();
    Click("ButtonClr");
    // Enter must reach ENT: give it the focus the way a user would.
    Button("ButtonEnt")->setFocus();
    for (const char* p = c.typed; *p; ++p) {
      if (*p == '\r') {
        Key(Qt::Key_Return);
      } else {
        QTest::keyClick(KeyTarget(), *p);
      }
    }
    EXPECT_EQ(Stack(), c.stack);
    EXPECT_EQ(Focused(), "ButtonEnt");  // consumed or not, focus stays
  }
}

TEST_F(CalcWindowTest, EnterRepeatsTheFocusedButton) {
  // Right after start-up Enter is ENT.
  SelectDec();
  Button("ButtonEnt")->setFocus();
  Type("5");
  Key(Qt::Key_Return);
  EXPECT_EQ(Stack(), "5 5 0 0");
  // A mouse click on "+" gives it the focus: Enter then adds again.
  Click("ButtonPlus");
  EXPECT_EQ(Stack(), "10 0 0 0");
  EXPECT_EQ(Focused(), "ButtonPlus");
  Type("3");  // overwrites: the ENT before "+" set no-lift
  Key(Qt::Key_Return);
  EXPECT_EQ(Stack(), "3 0 0 0");
  // Enter acts on key-down; Space on key-up.
  Click("Button4");
  QTest::keyPress(QApplication::focusWidget(), Qt::Key_Enter);
  EXPECT_EQ(Display("X")->Text(), "44");
  QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Enter);
  QTest::keyPress(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Display("X")->Text(), "44");
  QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Display("X")->Text(), "444");
  // Escape does nothing at all.
  Key(Qt::Key_Escape);
  EXPECT_EQ(Display("X")->Text(), "444");
  EXPECT_TRUE(calc_->isVisible());
}

TEST_F(CalcWindowTest, TabOrderSkipsDisabledButtonsAndDisplays) {
  SelectDec();
  Button("ButtonEnt")->setFocus();
  QStringList order;
  for (int i = 0; i < 20; ++i) {
    order << QString::fromStdString(Focused());
    Key(Qt::Key_Tab);
  }
  EXPECT_EQ(order.join(' ').toStdString(),
            "ButtonEnt ButtonPlus RadioGroup1Dec ButtonClr ButtonChng Button7 "
            "Button8 Button9 ButtonDiv Button4 Button5 Button6 ButtonMlt "
            "Button1 Button2 Button3 ButtonMinus Button0 ButtonEnt ButtonPlus");
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), "ButtonPlus");
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), "ButtonEnt");
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), "Button0");
}

TEST_F(CalcWindowTest, ArrowsMoveThroughControlsAndDisplays) {
  Button("ButtonEnt")->setFocus();
  Key(Qt::Key_Left);
  EXPECT_EQ(Focused(), "T");  // wraps to the last control, a display
  Key(Qt::Key_Up);
  EXPECT_EQ(Focused(), "Z");
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  EXPECT_EQ(Focused(), "ButtonEnt");
  Key(Qt::Key_Right);
  EXPECT_EQ(Focused(), "ButtonPlus");
  Key(Qt::Key_Enter);  // Enter on a display or the mode selector: nothing
  EXPECT_EQ(Stack(), "0 0 0 0");
  // On the mode selector an arrow selects the other item.
  Key(Qt::Key_Down);
  EXPECT_EQ(Focused(), "RadioGroup1Hex");
  Type("f");
  Key(Qt::Key_Down);
  EXPECT_EQ(Focused(), "RadioGroup1Dec");
  EXPECT_TRUE(Radio("RadioGroup1Dec")->isChecked());
  EXPECT_EQ(Display("X")->Text(), "15");
  Key(Qt::Key_Up);
  EXPECT_EQ(Display("X")->Text(), "F");
  Key(Qt::Key_Return);
  EXPECT_EQ(Display("X")->Text(), "F");
  // In Dec the disabled letter buttons are skipped.
  Key(Qt::Key_Up);
  Button("ButtonClr")->setFocus();
  Key(Qt::Key_Left);
  EXPECT_EQ(Focused(), "RadioGroup1Dec");
}

TEST_F(CalcWindowTest, TheModeSelectorsFocusFollowsTheSelection) {
  // However the mode changes while an item has the focus, the focus moves
  // to the checked item, so that every arrow key switches the mode.
  Type("f");
  SelectDec();
  ASSERT_EQ(Focused(), "RadioGroup1Dec");
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* checked;
  };
  const Step steps[] = {
      {Qt::Key_F5, Qt::NoModifier, "RadioGroup1Hex"},
      {Qt::Key_Up, Qt::NoModifier, "RadioGroup1Dec"},
      {Qt::Key_F5, Qt::NoModifier, "RadioGroup1Hex"},
      {Qt::Key_F6, Qt::NoModifier, "RadioGroup1Dec"},
      {Qt::Key_Down, Qt::NoModifier, "RadioGroup1Hex"},
      {Qt::Key_Z, Qt::ControlModifier, "RadioGroup1Dec"},
      {Qt::Key_Down, Qt::NoModifier, "RadioGroup1Hex"},
      {Qt::Key_Z, Qt::ControlModifier, "RadioGroup1Dec"},
      {Qt::Key_Y, Qt::ControlModifier, "RadioGroup1Hex"},
      {Qt::Key_Up, Qt::NoModifier, "RadioGroup1Dec"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(QKeySequence(step.key | step.mods).toString().toStdString());
    Key(step.key, step.mods);
    EXPECT_TRUE(Radio(step.checked)->isChecked());
    EXPECT_EQ(Focused(), step.checked);
  }
  EXPECT_EQ(Display("X")->Text(), "15");
}

TEST_F(CalcWindowTest, OverflowLocksTheKeyboardUntilClear) {
  SelectDec();
  Type("1");
  Button("ButtonEnt")->setFocus();
  Key(Qt::Key_Return);
  Type("99999999999");
  Key(Qt::Key_Return);
  EXPECT_EQ(Stack(), "Overflow 1 0 0");
  Type("12+-*/a");
  Click("Button5");
  Click("ButtonPlus");
  Click("ButtonChng");
  EXPECT_EQ(Stack(), "Overflow 1 0 0");
  // A locked digit is not the calculator's: it goes on to the focused
  // control, as any key the window does not take; otherwise it stops at
  // the window's key filter.
  struct Arrivals : QObject {
    int digits = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::KeyPress &&
          static_cast<QKeyEvent*>(event)->text() == QLatin1String("7")) {
        ++digits;
      }
      return false;
    }
  } arrivals;
  QWidget* focused = KeyTarget();
  focused->installEventFilter(&arrivals);
  Type("7");
  EXPECT_EQ(arrivals.digits, 1);
  EXPECT_EQ(Stack(), "Overflow 1 0 0");
  Click("ButtonClr");
  EXPECT_EQ(Stack(), "0 1 0 0");
  focused->setFocus();
  Type("7");
  EXPECT_EQ(arrivals.digits, 1);
  focused->removeEventFilter(&arrivals);
  Key(Qt::Key_Backspace);
  Type("4+");
  EXPECT_EQ(Stack(), "5 0 0 0");
}

TEST_F(CalcWindowTest, FunctionKeysChooseTheModeAndChangeTheSign) {
  Type("1f\r");
  Key(Qt::Key_F6);
  EXPECT_TRUE(Radio("RadioGroup1Dec")->isChecked());
  EXPECT_FALSE(Button("ButtonA")->isEnabled());
  EXPECT_EQ(Stack(), "31 31 0 0");
  EXPECT_EQ(Focused(), "ButtonEnt");  // a key, not a click: the focus stays
  Key(Qt::Key_F6);                    // the selected item again: nothing
  EXPECT_EQ(Stack(), "31 31 0 0");
  Type("5");
  Key(Qt::Key_F9);  // typing goes on with the sign
  Type("0");
  EXPECT_EQ(Stack(), "-50 31 0 0");
  Type("\r");
  Key(Qt::Key_F9);
  EXPECT_EQ(Stack(), "50 -50 31 0");
  Key(Qt::Key_F5);
  EXPECT_TRUE(Radio("RadioGroup1Hex")->isChecked());
  EXPECT_TRUE(Button("ButtonA")->isEnabled());
  EXPECT_EQ(Stack(), "32 FFFFFFCE 1F 0");
  // The negation is a result: the next number goes above it.
  Type("7");
  EXPECT_EQ(Stack(), "7 32 FFFFFFCE 1F");
  // In Overflow the mode keys switch as the selector does; F9 does nothing.
  Type("123456789\r");
  Key(Qt::Key_F9);
  Key(Qt::Key_F6);
  EXPECT_EQ(Stack(), "Overflow 50 -50 31");
  EXPECT_TRUE(Radio("RadioGroup1Dec")->isChecked());
}

TEST_F(CalcWindowTest, CharactersTypedWithAltGrCount) {
  // Windows reports AltGr as Ctrl+Alt: what it types is taken. Ctrl or Alt
  // alone with a letter is a chord, and types nothing.
  QWidget* target = KeyTarget();
  const auto press = [target](int key, Qt::KeyboardModifiers mods,
                              const QString& text) {
    QKeyEvent event(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &event);
  };
  Type("6\r7");
  press(Qt::Key_Asterisk, Qt::ControlModifier | Qt::AltModifier, "*");
  EXPECT_EQ(Stack(), "2A 0 0 0");
  press(Qt::Key_1, Qt::ControlModifier | Qt::AltModifier, "1");
  EXPECT_EQ(Stack(), "1 2A 0 0");
  press(Qt::Key_B, Qt::AltModifier, "b");
  press(Qt::Key_B, Qt::ControlModifier, "b");
  EXPECT_EQ(Stack(), "1 2A 0 0");
  // On a German layout "|" and "~" come with AltGr.
  press(Qt::Key_Bar, Qt::ControlModifier | Qt::AltModifier, "|");
  EXPECT_EQ(Stack(), "2B 0 0 0");
  press(Qt::Key_AsciiTilde, Qt::ControlModifier | Qt::AltModifier, "~");
  EXPECT_EQ(Stack(), "FFFFFFD4 0 0 0");
}

TEST_F(CalcWindowTest, ADeadKeyAndSpaceTypeTheAccentAlone) {
  // "^" on a German keyboard is a dead key: with Space, or pressed twice,
  // it types "^" (XOR); the Space clicks no button.
  QWidget* target = KeyTarget();
  const auto key = [target](QEvent::Type type, int code, const QString& text) {
    QKeyEvent event(type, code, Qt::NoModifier, text);
    QApplication::sendEvent(target, &event);
  };
  const auto dead = [&](int code) {
    key(QEvent::KeyPress, code, QString());
    key(QEvent::KeyRelease, code, QString());
  };
  Type("ff\r3c");
  dead(Qt::Key_Dead_Circumflex);
  key(QEvent::KeyPress, Qt::Key_Space, " ");
  key(QEvent::KeyRelease, Qt::Key_Space, " ");
  EXPECT_EQ(Stack(), "C3 0 0 0");
  Type("5");
  dead(Qt::Key_Dead_Tilde);
  dead(Qt::Key_Dead_Tilde);
  EXPECT_EQ(Stack(), "FFFFFFFA C3 0 0");
  // Followed by anything else, the dead key types nothing of its own.
  dead(Qt::Key_Dead_Circumflex);
  Type("1");
  EXPECT_EQ(Stack(), "1 FFFFFFFA C3 0");
  EXPECT_EQ(Focused(), "ButtonEnt");
}

TEST_F(CalcWindowTest, F10OpensTheMenuBar) {
  const auto open_menu = [] {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  };
  Key(Qt::Key_F10);
  QMenu* menu = open_menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(calc_->menuBar()->activeAction()->text(),
            QStringLiteral("ファイル(&F)"));
  // From menu to menu the focus stays on the bar, never back on the
  // control behind the menus.
  EXPECT_EQ(QApplication::focusWidget(), calc_->menuBar());
  QTest::keyClick(menu, Qt::Key_Right);
  menu = open_menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), QStringLiteral("ヘルプ(&H)"));
  EXPECT_EQ(QApplication::focusWidget(), calc_->menuBar());
  // Two Escapes leave the menus, and the focus is where it was (in the
  // window: the offscreen platform gives no activation back).
  QTest::keyClick(menu, Qt::Key_Escape);
  QTest::keyClick(calc_->menuBar(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor(
      [this] { return calc_->focusWidget() == Button("ButtonEnt"); }));
  EXPECT_EQ(Stack(), "0 0 0 0");
}

TEST_F(CalcWindowTest, AnItemChosenAfterF10GivesTheFocusBack) {
  Key(Qt::Key_F10);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QTest::keyClick(menu, Qt::Key_Right);
  menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  // The About box, closed as soon as it shows: the focus is back on ENT.
  bool shown = false;
  ModalWatcher watcher(calc_.get(), [&](QDialog* d) {
    shown = true;
    d->close();
  });
  QTest::keyClick(menu, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return shown && calc_->focusWidget() == Button("ButtonEnt"); }));
}

// With a screen reader, the toolkit delivers each key again once the reader
// has seen it: the press of Alt that began Alt+F arrives after the menu it
// opened.
TEST_F(CalcWindowTest, AMenuOpenedByAltStaysOpenWhenItsAltArrivesLate) {
  QWindow* window = calc_->windowHandle();
  const auto late_alt = [window](QEvent::Type type) {
    QCoreApplication::postEvent(
        window, new QKeyEvent(type, Qt::Key_Alt, Qt::AltModifier));
    QCoreApplication::processEvents();
  };
  QTest::keyPress(window, Qt::Key_F, Qt::AltModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), QStringLiteral("ファイル(&F)"));
  late_alt(QEvent::KeyPress);
  EXPECT_EQ(QApplication::activePopupWidget(), menu);
  // Once Alt is up, a new press of it closes the menu as usual.
  late_alt(QEvent::KeyRelease);
  EXPECT_EQ(QApplication::activePopupWidget(), menu);
  late_alt(QEvent::KeyPress);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(Stack(), "0 0 0 0");
}

TEST_F(CalcWindowTest, UndoAndRedoKeys) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText("kept");
  Type("12\r3+");
  EXPECT_EQ(Stack(), "15 0 0 0");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Stack(), "3 12 0 0");
  Type("4");  // typing goes on where it was
  EXPECT_EQ(Stack(), "34 12 0 0");
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Stack(), "12 12 0 0");
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Stack(), "3 12 0 0");
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Stack(), "34 12 0 0");
  // A mode switch comes back with its selector and letter buttons.
  SelectDec();
  EXPECT_EQ(Stack(), "52 18 0 0");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Stack(), "34 12 0 0");
  EXPECT_TRUE(Radio("RadioGroup1Hex")->isChecked());
  EXPECT_TRUE(Button("ButtonF")->isEnabled());
  // Overflow is left for the state before it.
  Click("ButtonEnt");  // the focus is on the mode selector
  Type("123456789");
  Click("ButtonEnt");
  EXPECT_EQ(Display("X")->Text(), "Overflow");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Stack(), "123456789 34 12 0");
  EXPECT_EQ(clipboard->text(), "kept");
  EXPECT_TRUE(saved_.empty());
}

// A letter button that goes grey with the focus on it hands the focus to
// ENT: Enter then pushes X, after F6 and after an undo or redo that brings
// Dec back alike.
TEST_F(CalcWindowTest, AGreyedLetterHandsTheFocusToEnt) {
  for (const char* letter :
       {"ButtonA", "ButtonB", "ButtonC", "ButtonD", "ButtonE", "ButtonF"}) {
    for (const std::string way : {"F6", "undo", "redo"}) {
      Click("ButtonClr");
      if (way == "F6") {
        Key(Qt::Key_F5);
        Click(letter);  // typed, and the focus on it
        Key(Qt::Key_F6);
      } else if (way == "undo") {
        Key(Qt::Key_F6);
        Type("5");
        Key(Qt::Key_F5);
        Button(letter)->setFocus();           // as Tab brings it there
        Key(Qt::Key_Z, Qt::ControlModifier);  // Dec back
      } else {
        Key(Qt::Key_F5);
        Type("5");
        Key(Qt::Key_F6);
        Key(Qt::Key_Z, Qt::ControlModifier);  // Hex back
        Button(letter)->setFocus();
        Key(Qt::Key_Y, Qt::ControlModifier);  // Dec again
      }
      EXPECT_FALSE(Button(letter)->isEnabled()) << letter << " " << way;
      EXPECT_EQ(Focused(), "ButtonEnt") << letter << " " << way;
      const std::string before = Stack();
      const std::string x = before.substr(0, before.find(' '));
      Key(Qt::Key_Return);  // ENT: X pushed, nothing cleared or exchanged
      EXPECT_EQ(Stack().substr(0, 2 * x.size() + 1), x + " " + x)
          << letter << " " << way;
    }
  }
}

// The shift, rotation and count keys act in either case, in Hex too.
TEST_F(CalcWindowTest, BitKeysInEitherCase) {
  Type("80000001\r1L");
  EXPECT_EQ(Stack(), "3 0 0 0");
  Type("\r1r");
  EXPECT_EQ(Stack(), "80000001 0 0 0");
  Type("\r1U");
  EXPECT_EQ(Stack(), "40000000 0 0 0");
  Type("#");
  EXPECT_EQ(Stack(), "1 0 0 0");
}

}  // namespace
}  // namespace tallyvane
