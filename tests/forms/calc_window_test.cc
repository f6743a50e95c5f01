// The calculator window as a user meets it: what the displays show, which
// keys are enabled, where the focus is, and what the error box says.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "forms/about.h"
#include "forms/calc.h"
#include "platform/controls/announcer.h"
#include "platform/controls/register_display.h"
#include "platform/window/frame_position.h"
#include "platform/window/topmost.h"
#include "tests/support/modal_watcher.h"
#include "tests/support/qt_printers.h"

namespace tallyvane {
namespace {

class CalcWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    calc_ = std::make_unique<TRPNCalc>(
        WindowSettings{},
        [this](const WindowSettings& s) { saved_.push_back(s); });
    about_ = std::make_unique<TAboutBox>();
    calc_->SetAboutBox(about_.get());
    calc_->show();
    calc_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(calc_.get()));
  }
  // The start is said a moment after the window is active: waited for by
  // a test that listens, so that it is not among what that test hears.
  void WaitForTheStart() {
    auto* notification = calc_->findChild<Announcer*>();
    ASSERT_NE(notification, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !notification->accessibleName().isEmpty(); }));
  }

  QPushButton* Button(const char* name) const {
    auto* b = calc_->findChild<QPushButton*>(name);
    EXPECT_NE(b, nullptr) << name;
    return b;
  }
  QRadioButton* Radio(const char* name) const {
    return calc_->findChild<QRadioButton*>(name);
  }
  RegisterDisplay* Display(const char* name) const {
    return calc_->findChild<RegisterDisplay*>(name);
  }
  // X, Y, Z, T as the displays show them, separated by blanks.
  std::string Stack() const {
    return QStringList{Display("X")->Text(), Display("Y")->Text(),
                       Display("Z")->Text(), Display("T")->Text()}
        .join(' ')
        .toStdString();
  }
  std::string Focused() const {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : std::string();
  }

  void Click(const char* name) {
    QTest::mouseClick(Button(name), Qt::LeftButton);
  }
  // Typed characters go where the keyboard sends them: the focus widget.
  // After a modal box has closed, the window manager gives the window back
  // its activation; the offscreen platform has none, so the test does.
  QWidget* KeyTarget() {
    if (!QApplication::focusWidget()) {
      calc_->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(calc_.get()));
    }
    return QApplication::focusWidget();
  }
  void Type(const char* text) {
    for (const char* p = text; *p; ++p) QTest::keyClick(KeyTarget(), *p);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(KeyTarget(), key, mods);
  }
  void SelectDec() {
    QTest::mouseClick(Radio("RadioGroup1Dec"), Qt::LeftButton);
  }
  // The context menu of a display, opened as by the Menu key.
  QMenu* OpenMenu(const char* name) {
    RegisterDisplay* display = Display(name);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            display->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(display, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  // The item of `menu` whose text starts with `text`.
  static QAction* Item(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions()) {
      if (a->text().startsWith(text)) return a;
    }
    return nullptr;
  }

  std::vector<WindowSettings> saved_;
  std::unique_ptr<TRPNCalc> calc_;
  std::unique_ptr<TAboutBox> about_;
};

TEST_F(CalcWindowTest, StartsAsDesigned) {
  EXPECT_EQ(calc_->windowTitle(), "Tallyvane");
  EXPECT_EQ(calc_->centralWidget()->size(), QSize(201, 296));
  EXPECT_EQ(calc_->minimumSize(), calc_->maximumSize());  // fixed size
  EXPECT_FALSE(calc_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(calc_->pos(), QPoint(205, 110));
  EXPECT_EQ(Stack(), "0 0 0 0");
  EXPECT_TRUE(Radio("RadioGroup1Hex")->isChecked());
  for (const char* b :
       {"ButtonA", "ButtonB", "ButtonC", "ButtonD", "ButtonE", "ButtonF"}) {
    EXPECT_TRUE(Button(b)->isEnabled()) << b;
  }
  EXPECT_EQ(Focused(), "ButtonEnt");
  // Asked for once the window system has the window on the screen.
  EXPECT_TRUE(QTest::qWaitFor([this] { return IsTopmost(calc_.get()); }));

  QStringList menus;
  for (QAction* menu : calc_->menuBar()->actions()) {
    menus << menu->text();
    for (QAction* item : menu->menu()->actions()) menus << item->text();
  }
  EXPECT_EQ(menus, (QStringList{"ファイル(&F)", "終了(&X)", "ヘルプ(&H)",
                                "バージョン情報(&A)"}));
  for (const char* d : {"X", "Y", "Z", "T"}) {
    EXPECT_EQ(Display(d)->accessibleName(), d);
    EXPECT_EQ(Display(d)->size(), QSize(105, 25));
    EXPECT_TRUE(Display(d)->isReadOnly());
  }
}

TEST_F(CalcWindowTest, EveryCaptionFitsItsButton) {
  for (QPushButton* b : calc_->findChildren<QPushButton*>()) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QRect room =
        b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), room.width())
        << b->objectName().toStdString() << " in "
        << QFontInfo(b->font()).family().toStdString() << " " << room.width();
  }
}

TEST_F(CalcWindowTest, KeypadDrivesTheStack) {
  for (const char* b : {"Button1", "Button2", "ButtonEnt", "Button3", "ButtonA",
                        "ButtonPlus"}) {
    Click(b);
  }
  EXPECT_EQ(Stack(), "4C 0 0 0");  // 0x12 + 0x3A
  for (const char* b : {"Button7", "ButtonChng"}) Click(b);
  EXPECT_EQ(Stack(), "4C 7 0 0");
  for (const char* b :
       {"ButtonMinus", "ButtonF", "ButtonMlt", "Button2", "ButtonDiv"}) {
    Click(b);
  }
  EXPECT_EQ(Stack(), "FFFFFDFB 0 0 0");  // (7 - 0x4C) * 0xF / 2 = -517
  Click("ButtonClr");
  EXPECT_EQ(Stack(), "0 0 0 0");
}

TEST_F(CalcWindowTest, DecModeDisablesLettersAndConverts) {
  Type("ff");
  Key(Qt::Key_Return);
  SelectDec();
  EXPECT_EQ(Stack(), "255 255 0 0");
  for (const char* b :
       {"ButtonA", "ButtonB", "ButtonC", "ButtonD", "ButtonE", "ButtonF"}) {
    EXPECT_FALSE(Button(b)->isEnabled()) << b;
  }
  // Clicking the selected item again does nothing.
  QTest::mouseClick(Radio("RadioGroup1Dec"), Qt::LeftButton);
  EXPECT_EQ(Stack(), "255 255 0 0");
  QTest::mouseClick(Radio("RadioGroup1Hex"), Qt::LeftButton);
  EXPECT_EQ(Stack(), "FF FF 0 0");
  EXPECT_TRUE(Button("ButtonF")->isEnabled());
}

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
  Click("ButtonClr");
  EXPECT_EQ(Stack(), "0 1 0 0");
  Type("4+");
  EXPECT_EQ(Stack(), "5 0 0 0");
}

TEST_F(CalcWindowTest, UnreadableDivisorShowsTheErrorBox) {
  SelectDec();
  Type("1");
  Button("ButtonEnt")->setFocus();
  Key(Qt::Key_Return);
  Type("99999999999");
  ModalWatcher watcher(calc_.get());
  Type("/");
  ASSERT_EQ(watcher.Seen().size(), 1u);
  const SeenBox& box = watcher.Seen()[0];
  EXPECT_EQ(box.title, "Tallyvane");
  EXPECT_EQ(box.text, "'99999999999' は整数ではありません.");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttons, QStringList{"OK"});
  EXPECT_FALSE(box.owner_topmost);
  EXPECT_TRUE(box.owned);  // focus comes back to the calculator after it
  EXPECT_TRUE(IsTopmost(calc_.get()));
  // Nothing changed and typing goes on; the "+" key shows Overflow instead.
  EXPECT_EQ(Stack(), "99999999999 1 0 0");
  Type("0");
  EXPECT_EQ(Display("X")->Text(), "999999999990");
  Click("ButtonDiv");
  EXPECT_EQ(watcher.Seen().size(), 2u);
  Type("+");
  EXPECT_EQ(Stack(), "Overflow 1 0 0");
  EXPECT_EQ(watcher.Seen().size(), 2u);
}

TEST_F(CalcWindowTest, ALongNumberInTheErrorBoxFitsAndCopiesWhole) {
  SelectDec();
  Click("ButtonClr");
  Type(std::string(400, '9').c_str());
  const QString whole = QStringLiteral("'") + QString(400, u'9') +
                        QStringLiteral("' は整数ではありません.");
  QGuiApplication::clipboard()->setText("before");
  QRect frame;
  QString shown;
  QString spoken;
  ModalWatcher watcher(calc_.get(), [&](QDialog* box) {
    frame = box->frameGeometry();
    if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
      shown = label->text();
      spoken = label->accessibleName();
    }
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    box->done(0);
  });
  Click("ButtonDiv");
  ASSERT_EQ(watcher.Seen().size(), 1u);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_TRUE(screen.contains(frame)) << frame.width();
  // Centred on the screen, not over the calculator.
  EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
  EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);
  // Its beginning and its end, with an ellipsis between.
  EXPECT_TRUE(shown.startsWith(QStringLiteral("'9999"))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QStringLiteral("99' は整数ではありません.")));
  EXPECT_TRUE(shown.contains(QChar(0x2026)));
  EXPECT_LT(shown.size(), whole.size());
  EXPECT_EQ(spoken, whole);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(whole));
}

TEST_F(CalcWindowTest, HexDivisorErrorNamesTheHexText) {
  Type("123456789");
  ModalWatcher watcher(calc_.get());
  Click("ButtonDiv");
  ASSERT_EQ(watcher.Seen().size(), 1u);
  EXPECT_EQ(watcher.Seen()[0].text, "'$123456789' は整数ではありません.");
}

TEST_F(CalcWindowTest, LongNumberWrapsAndOnlyItsFirstLineShows) {
  SelectDec();
  const char* typed = "000000000000000000000000000000000000000000000000042";
  Type(typed);
  RegisterDisplay* x = Display("X");
  EXPECT_EQ(x->Text(), typed);
  EXPECT_EQ(x->toPlainText(), typed);
  const QTextLayout* layout = x->document()->firstBlock().layout();
  ASSERT_NE(layout, nullptr);
  EXPECT_GT(layout->lineCount(), 1);
  EXPECT_LT(x->viewport()->height(), 2 * x->fontMetrics().lineSpacing());
  Button("ButtonEnt")->setFocus();
  Key(Qt::Key_Return);
  EXPECT_EQ(Stack(), "42 42 0 0");
}

TEST_F(CalcWindowTest, DisplaysAreSelectableButReadOnly) {
  Type("12");
  RegisterDisplay* x = Display("X");
  QTest::mouseClick(x->viewport(), Qt::LeftButton);
  EXPECT_EQ(Focused(), "X");
  x->selectAll();
  EXPECT_EQ(x->textCursor().selectedText(), "12");
  Type("5");  // digits are still the calculator's
  EXPECT_EQ(x->Text(), "125");
  Key(Qt::Key_Delete);
  EXPECT_EQ(x->Text(), "125");
  Key(Qt::Key_Backspace);  // and so is Backspace
  EXPECT_EQ(x->Text(), "12");
  EXPECT_EQ(x->toPlainText(), "12");
}

TEST_F(CalcWindowTest, TheDisplaysMenuSpeaksJapanese) {
  std::unique_ptr<QMenu> menu(Display("X")->createStandardContextMenu());
  QStringList texts;
  for (const QAction* a : menu->actions()) {
    // The text without the shortcut that follows a tab.
    if (!a->isSeparator()) texts << a->text().section(QLatin1Char('\t'), 0, 0);
  }
  EXPECT_TRUE(texts.contains(QStringLiteral("コピー(&C)")))
      << texts.join(", ").toStdString();
  EXPECT_FALSE(texts.contains(QStringLiteral("&Copy")))
      << texts.join(", ").toStdString();
}

TEST_F(CalcWindowTest, ButtonsSayWhatTheyDo) {
  const std::pair<const char*, const char*> cases[] = {
      {"ButtonMinus", "減算（キー -）"},
      {"ButtonDiv", "除算（キー /）"},
      {"ButtonChng", "X と Y を入れ替える"},
      {"Button7", "数字 7（キー 7）"},
      {"ButtonA", "16進数字 A（キー A）"},
      {"ButtonEnt", "入力: X を確定し、Y へ押し上げる"},
  };
  for (const auto& [name, description] : cases) {
    EXPECT_EQ(Button(name)->accessibleDescription(),
              QString::fromUtf8(description))
        << name;
  }
  // The name stays the caption, as users and tests find the buttons by it.
  QAccessibleInterface* chng =
      QAccessible::queryAccessibleInterface(Button("ButtonChng"));
  ASSERT_NE(chng, nullptr);
  EXPECT_EQ(chng->text(QAccessible::Name), "X<>Y");
  EXPECT_EQ(chng->text(QAccessible::Description),
            QStringLiteral("X と Y を入れ替える"));
}

// What a screen reader is told to say: the window's notification, each
// time it shows, with the words as its name.
class Notifications : public QObject {
 public:
  explicit Notifications(QWidget* window) {
    for (auto* w : window->findChildren<QWidget*>()) {
      QAccessibleInterface* object = QAccessible::queryAccessibleInterface(w);
      if (object && object->role() == QAccessible::Notification) {
        EXPECT_EQ(notification_, nullptr) << "one notification";
        notification_ = w;
      }
    }
    EXPECT_NE(notification_, nullptr);
    if (notification_) notification_->installEventFilter(this);
  }
  QStringList said;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      said.append(QAccessible::queryAccessibleInterface(notification_)
                      ->text(QAccessible::Name));
    }
    return false;
  }

 private:
  QWidget* notification_ = nullptr;
};

// Once the window is first active, it says where the keys start: the mode
// the settings chose and X; with no mode selected, X alone.
TEST(CalcWindowStartTest, TheStartSaysTheModeAndX) {
  for (const auto& [mode, words] :
       {std::pair{1, "Hex 0"}, std::pair{0, "Dec 0"}, std::pair{-1, "0"}}) {
    TRPNCalc calc(WindowSettings{.mode = mode});
    Notifications heard(&calc);
    calc.show();
    calc.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calc));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !heard.said.isEmpty(); }))
        << words;
    EXPECT_EQ(heard.said.join('|').toStdString(), words);
  }
}

TEST_F(CalcWindowTest, AScreenReaderHearsEachResultOnce) {
  WaitForTheStart();
  Notifications heard(calc_.get());
  const auto after = [&](const std::function<void()>& keys) {
    heard.said.clear();
    keys();
    return heard.said.join('|').toStdString();
  };
  // Digits are echoed by the reader as keys; the number is said at ENT.
  EXPECT_EQ(after([&] { Type("12"); }), "");
  // In Hex a number is spelled, as a code is.
  EXPECT_EQ(after([&] { Type("\r"); }), "1 2");
  EXPECT_EQ(after([&] { Type("3+"); }), "1 5");
  EXPECT_EQ(after([&] { Type("4-"); }), "1 1");
  EXPECT_EQ(after([&] { Type("20-"); }), "F F F F F F F 1");
  EXPECT_EQ(after([&] { Key(Qt::Key_F6); }), "Dec -15");
  EXPECT_EQ(after([&] { Type("a"); }), "");  // a letter in Dec: nothing
  // A refusal is heard, and nothing changes.
  EXPECT_EQ(after([&] { Type("\r0/"); }), "-15|0 では割れません");
  EXPECT_EQ(after([&] { Type("%"); }), "0 では割れません");
  QGuiApplication::clipboard()->setText("12 34");
  EXPECT_EQ(after([&] { Key(Qt::Key_V, Qt::ControlModifier); }),
            "貼り付けられません");
  EXPECT_EQ(Stack(), "0 -15 0 0");
  EXPECT_EQ(after([&] { Type("99999999999\r"); }), "Overflow");
  // Locked: the first key says so, the others nothing, paste and F9 too.
  EXPECT_EQ(after([&] { Type("5"); }), "Overflow: CLEAR で解除");
  EXPECT_EQ(after([&] { Type("+"); }), "");
  EXPECT_EQ(after([&] { Key(Qt::Key_F9); }), "");
  EXPECT_EQ(after([&] { Key(Qt::Key_Z, Qt::ControlModifier); }),
            "099999999999");
  EXPECT_EQ(after([&] { Click("ButtonEnt"); }), "Overflow");
  // A new lock is told anew, by a greyed command's key as well.
  EXPECT_EQ(after([&] { Key(Qt::Key_V, Qt::ControlModifier); }),
            "Overflow: CLEAR で解除");
  EXPECT_EQ(after([&] { Click("ButtonClr"); }), "0");
  EXPECT_EQ(after([&] { Key(Qt::Key_F5); }), "Hex 0");
  // The keyboard focus stays where it was: Enter repeats the button.
  EXPECT_EQ(Focused(), "ButtonClr");
  // A clicked digit, which no key echo says, is said alone.
  EXPECT_EQ(after([&] { Click("Button7"); }), "7");
  EXPECT_EQ(after([&] { Click("ButtonA"); }), "A");
  EXPECT_EQ(after([&] { Key(Qt::Key_Backspace); }), "7");
  EXPECT_EQ(after([&] { Click("ButtonEnt"); }), "7");
  EXPECT_EQ(after([&] { Type("3+"); }), "A");
  EXPECT_EQ(after([&] {
              Type("add");
              Click("ButtonEnt");
            }),
            "A D D");
}

TEST_F(CalcWindowTest, DisplaysDescribeTheirValueInEveryForm) {
  const QString ff = QStringLiteral(
      "符号付き10進: 255\n16進: FF\n符号なし10進: 255\n"
      "2進: 0000 0000 0000 0000 0000 0000 1111 1111");
  const QString minus_one = QStringLiteral(
      "符号付き10進: -1\n16進: FFFFFFFF\n符号なし10進: 4294967295\n"
      "2進: 1111 1111 1111 1111 1111 1111 1111 1111");
  const QString smallest = QStringLiteral(
      "符号付き10進: -2147483648\n16進: 80000000\n符号なし10進: 2147483648\n"
      "2進: 1000 0000 0000 0000 0000 0000 0000 0000");
  // The tooltip holds every form; what a screen reader speaks is its first
  // lines, the unsigned one only where it differs from the signed one.
  const auto description = [this](const char* name) {
    RegisterDisplay* d = Display(name);
    const QString tip = d->toolTip();
    const QString spoken = d->accessibleDescription();
    const bool negative = tip.startsWith(QStringLiteral("符号付き10進: -"));
    // Its hexadecimal form spelled: "16進: F F".
    QStringList lines = tip.split('\n').mid(0, negative ? 3 : 2);
    if (lines.size() > 1) lines[1] = "16進: " + SpelledOut(lines[1].mid(5));
    EXPECT_EQ(spoken, lines.join('\n')) << name;
    return tip;
  };
  EXPECT_EQ(description("T"),
            QStringLiteral("符号付き10進: 0\n16進: 0\n符号なし10進: 0\n"
                           "2進: 0000 0000 0000 0000 0000 0000 0000 0000"));
  Type("f");  // follows typing, key by key
  Type("f");
  EXPECT_EQ(description("X"), ff);
  Type("\r");
  EXPECT_EQ(description("Y"), ff);
  Type("12345678");
  EXPECT_EQ(description("X").section('\n', 1, 1), "16進: 12345678");
  Type("9");  // nine digits do not read
  EXPECT_EQ(description("X"), QString());
  Key(Qt::Key_Backspace);
  EXPECT_EQ(description("X").section('\n', 1, 1), "16進: 12345678");
  Click("ButtonClr");
  Type("80000000");
  EXPECT_EQ(description("X"), smallest);
  SelectDec();  // read in the new base: the same value
  EXPECT_EQ(description("X"), smallest);
  EXPECT_EQ(description("Y"), ff);
  Click("ButtonClr");
  Type("1");
  Key(Qt::Key_F9);
  EXPECT_EQ(Display("X")->Text(), "-1");
  EXPECT_EQ(description("X"), minus_one);
  Type("99999999999");  // Overflow carries no numbers
  Click("ButtonEnt");
  EXPECT_EQ(Display("X")->Text(), "Overflow");
  EXPECT_EQ(description("X"), QString());
  Click("ButtonClr");
  calc_->SetModeIndex(-1);  // no mode reads as hexadecimal
  Type("10");
  EXPECT_EQ(description("X").section('\n', 0, 0), "符号付き10進: 16");
}

// A text longer than the display lays out tells the ear its length, which
// the eye sees in no other way; a short one does not.
TEST_F(CalcWindowTest, ALongRegisterSaysItsLength) {
  std::string digits(1000000, '0');
  digits += '1';
  QGuiApplication::clipboard()->setText(QString::fromStdString(digits));
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Display("X")->accessibleDescription(),
            QStringLiteral("符号付き10進: 1\n16進: 1\n1,000,001 文字"));
  Click("ButtonEnt");
  EXPECT_EQ(Display("X")->accessibleDescription(),
            QStringLiteral("符号付き10進: 1\n16進: 1"));
  QGuiApplication::clipboard()->setText(QString(600, 'g'));
  Key(Qt::Key_V, Qt::ControlModifier);  // refused: nothing changes
  Type(std::string(599, 'F').c_str());
  EXPECT_EQ(Display("X")->accessibleDescription(),
            QStringLiteral("599 文字"));  // reads as no number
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

TEST_F(CalcWindowTest, TheDisplaysMenuOffersTheCommandsWithTheirKeys) {
  const auto open_menu = [this](const char* name) { return OpenMenu(name); };
  const auto item = &CalcWindowTest::Item;
  // Each item as the menu shows it: its text, and after a tab its key.
  const auto texts = [](const QMenu* menu) {
    QStringList t;
    for (const QAction* a : menu->actions()) {
      QString shown = a->isSeparator() ? QStringLiteral("-") : a->text();
      if (!a->isSeparator() && !shown.contains('\t') &&
          !a->shortcut().isEmpty()) {
        shown += '\t' + a->shortcut().toString(QKeySequence::NativeText);
      }
      t << shown;
    }
    return t.join(" | ");
  };
  QMenu* menu = open_menu("X");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(texts(menu),
            QStringLiteral("元に戻す(&U)\tCtrl+Z | やり直す(&R)\tCtrl+Y | - | "
                           "コピー(&C)\tCtrl+C | 形式を選んでコピー(&F) | "
                           "貼り付け(&P)\tCtrl+V | - | "
                           "すべてを選択\tCtrl+A | - | 符号を反転(&N)\tF9 | "
                           "ビット演算(&B)"));
  QMenu* bits = item(menu, "ビット演算")->menu();
  ASSERT_NE(bits, nullptr);
  EXPECT_EQ(texts(bits),
            QStringLiteral("論理積 AND\t&& | 論理和 OR\t| | "
                           "排他的論理和 XOR\t^ | 否定 NOT\t~ | 左シフト\t< | "
                           "右シフト\t> | 剰余\t% | 論理右シフト\tu | "
                           "左ローテート\tl | 右ローテート\tr | ビット数\t#"));
  EXPECT_FALSE(item(menu, "元に戻す")->isEnabled());  // nothing yet
  EXPECT_TRUE(item(menu, "コピー")->isEnabled());     // X, nothing selected
  menu->close();

  Type("7");
  menu = open_menu("X");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(item(menu, "元に戻す")->isEnabled());
  item(menu, "符号を反転")->trigger();
  menu->close();
  EXPECT_EQ(Display("X")->Text(), "FFFFFFF9");

  QGuiApplication::clipboard()->setText("2a");
  menu = open_menu("X");
  ASSERT_NE(menu, nullptr);
  item(menu, "貼り付け")->trigger();
  menu->close();
  EXPECT_EQ(Stack(), "2a FFFFFFF9 0 0");

  menu = open_menu("X");
  ASSERT_NE(menu, nullptr);
  item(item(menu, "ビット演算")->menu(), "論理積")->trigger();
  menu->close();
  EXPECT_EQ(Stack(), "28 0 0 0");  // FFFFFFF9 AND 2A

  menu = open_menu("X");
  ASSERT_NE(menu, nullptr);
  item(menu, "元に戻す")->trigger();  // the operation was one step
  menu->close();
  EXPECT_EQ(Stack(), "2a FFFFFFF9 0 0");

  // Y, Z and T offer what concerns them: copying their own text.
  QGuiApplication::clipboard()->setText("before");
  menu = open_menu("Y");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(texts(menu),
            QStringLiteral("元に戻す(&U)\tCtrl+Z | やり直す(&R)\tCtrl+Y | - | "
                           "コピー(&C)\tCtrl+C | - | すべてを選択\tCtrl+A"));
  item(menu, "コピー")->trigger();
  menu->close();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "FFFFFFF9");

  // In Overflow the operations are greyed out; copy still works.
  Type("123456789\r");
  menu = open_menu("X");
  ASSERT_NE(menu, nullptr);
  for (const QAction* a : item(menu, "ビット演算")->menu()->actions()) {
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  }
  EXPECT_FALSE(item(menu, "符号を反転")->isEnabled());
  EXPECT_FALSE(item(menu, "貼り付け")->isEnabled());
  item(menu, "コピー")->trigger();
  menu->close();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Overflow");
}

// X's value in the forms code writes: taken from the number being typed,
// each copied as its item shows it, none during Overflow.
TEST_F(CalcWindowTest, XCopiesInTheFormCodeWrites) {
  SelectDec();
  Type("007");
  QMenu* menu = OpenMenu("X");
  ASSERT_NE(menu, nullptr);
  QMenu* forms = Item(menu, "形式を選んでコピー")->menu();
  ASSERT_NE(forms, nullptr);
  QStringList texts;
  for (const QAction* a : forms->actions()) texts << a->text();
  EXPECT_EQ(texts.join(" | "),
            QStringLiteral("16進 0x00000007(&H) | 符号付き10進 7(&D) | "
                           "符号なし10進 7u(&U) | 2進 "
                           "0b00000000000000000000000000000111(&B)"));
  Item(forms, "16進")->trigger();
  menu->close();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "0x00000007");
  EXPECT_EQ(Stack(), "007 0 0 0");  // typing goes on

  Click("ButtonEnt");
  QGuiApplication::clipboard()->setText("-1");
  Key(Qt::Key_V, Qt::ControlModifier);
  menu = OpenMenu("X");
  ASSERT_NE(menu, nullptr);
  Item(Item(menu, "形式を選んでコピー")->menu(), "符号なし")->trigger();
  menu->close();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "4294967295u");
  Key(Qt::Key_V, Qt::ControlModifier);  // and back, as code writes it
  EXPECT_EQ(Stack(), "-1 7 0 0");

  Type("99999999999\r");
  menu = OpenMenu("X");
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(Item(menu, "形式を選んでコピー")->isEnabled());
  menu->close();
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

// The focus frame is drawn on ENT from the start, as after Tab and
// Shift+Tab bring the focus back to it; a focused display is framed too.
TEST_F(CalcWindowTest, TheFocusShowsFromTheStart) {
  QPushButton* ent = Button("ButtonEnt");
  ASSERT_EQ(Focused(), "ButtonEnt");
  const QImage at_start = ent->grab().toImage();
  Key(Qt::Key_Tab);
  ASSERT_NE(Focused(), "ButtonEnt");
  const QImage unfocused = ent->grab().toImage();
  Key(Qt::Key_Backtab);
  ASSERT_EQ(Focused(), "ButtonEnt");
  EXPECT_EQ(at_start, ent->grab().toImage());
  EXPECT_NE(at_start, unfocused);

  RegisterDisplay* x = Display("X");
  const QColor frame = x->palette().color(QPalette::Highlight);
  const auto corner = [x] {
    return x->viewport()->grab().toImage().pixelColor(0, 0);
  };
  EXPECT_NE(corner(), frame);
  QTest::mouseClick(x->viewport(), Qt::LeftButton);
  ASSERT_EQ(Focused(), "X");
  EXPECT_EQ(corner(), frame);
}

// The displays are black on white with a light palette, and take the text
// colours of a dark one the user chose.
TEST_F(CalcWindowTest, ADarkPaletteReachesTheDisplays) {
  const auto shown = [this] {
    const QImage x = Display("X")->viewport()->grab().toImage();
    return x.pixelColor(x.width() / 4, x.height() / 2);  // off the digits
  };
  EXPECT_EQ(shown(), QColor(Qt::white));
  const QPalette before = QApplication::palette();
  QPalette dark(QColor(0x30, 0x30, 0x30));
  dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x20));
  dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
  QApplication::setPalette(dark);
  EXPECT_EQ(shown(), QColor(0x10, 0x10, 0x20));
  EXPECT_EQ(Display("X")->palette().color(QPalette::Text),
            QColor(0xF0, 0xF0, 0xF0));
  QApplication::setPalette(before);
  EXPECT_EQ(shown(), QColor(Qt::white));
}

// A greyed letter button's caption stays readable, at least 3:1 against
// its face, measured on the button as drawn: with the style's palette and
// with a high-contrast one whose greyed text is all but the face's colour.
TEST_F(CalcWindowTest, GreyedLettersStayReadable) {
  const auto contrast = [this] {
    const QImage shot = Button("ButtonD")->grab().toImage();
    const QColor face = shot.pixelColor(shot.width() / 2, 3);
    // The caption's pixel farthest from the face.
    double most = 1;
    const auto luminance = [](const QColor& c) {
      const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
      };
      return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
             0.0722 * channel(c.blueF());
    };
    const double lf = luminance(face);
    for (int y = shot.height() / 4; y < shot.height() * 3 / 4; ++y) {
      for (int x = shot.width() / 4; x < shot.width() * 3 / 4; ++x) {
        const double l = luminance(shot.pixelColor(x, y));
        most =
            std::max(most, (std::max(l, lf) + 0.05) / (std::min(l, lf) + 0.05));
      }
    }
    return most;
  };
  SelectDec();
  ASSERT_FALSE(Button("ButtonD")->isEnabled());
  EXPECT_GE(contrast(), 3.0);
  const QPalette before = QApplication::palette();
  QPalette high(Qt::white, Qt::black);  // white text on black
  high.setColor(QPalette::Disabled, QPalette::ButtonText,
                QColor(0x10, 0x10, 0x10));
  QApplication::setPalette(high);
  EXPECT_GE(contrast(), 3.0);
  QApplication::setPalette(before);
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

TEST_F(CalcWindowTest, ShiftF10OpensTheDisplaysMenu) {
  RegisterDisplay* x = Display("X");
  QTest::mouseClick(x->viewport(), Qt::LeftButton);
  ASSERT_EQ(Focused(), "X");
  Key(Qt::Key_F10, Qt::ShiftModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(
      menu->actions().value(0)->text().startsWith(QStringLiteral("元に戻す")));
  // Opened by a key, the menu stands on its first item that can be chosen
  // (nothing is to be undone yet).
  ASSERT_NE(menu->activeAction(), nullptr);
  EXPECT_EQ(menu->activeAction()->text(), QStringLiteral("コピー(&C)\tCtrl+C"));
  menu->close();
  EXPECT_EQ(Stack(), "0 0 0 0");
}

TEST_F(CalcWindowTest, CopyTakesXAsItShows) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  struct Step {
    const char* keys;  // typed, then Ctrl+C or Ctrl+Insert
    bool insert;
    const char* copied;
    const char* stack;
  };
  const Step steps[] = {
      {"0a", false, "0a", "0a 0 0 0"},  // while typing
      {"\r", true, "A", "A A 0 0"},     // canonical after ENT
      {"5+", false, "F", "F 0 0 0"},    // after an operation
      {"123456789\r", true, "Overflow", "Overflow F 0 0"},  // Overflow
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.keys);
    clipboard->setText("before");
    Type(step.keys);
    const bool overflow_before = calc_->CoreForTest().OverflowFlag();
    const bool input_before = calc_->CoreForTest().InputFlag();
    if (step.insert) {
      Key(Qt::Key_Insert, Qt::ControlModifier);
    } else {
      Key(Qt::Key_C, Qt::ControlModifier);
    }
    EXPECT_EQ(clipboard->text(), step.copied);
    EXPECT_EQ(Stack(), step.stack);
    EXPECT_EQ(calc_->CoreForTest().OverflowFlag(), overflow_before);
    EXPECT_EQ(calc_->CoreForTest().InputFlag(), input_before);
  }
}

TEST_F(CalcWindowTest, CopyTakesTheSelectionOfAFocusedDisplay) {
  Type("12\r34");
  RegisterDisplay* y = Display("Y");
  QTest::mouseClick(y->viewport(), Qt::LeftButton);
  ASSERT_EQ(Focused(), "Y");
  Key(Qt::Key_C, Qt::ControlModifier);  // nothing selected: X
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "34");
  y->selectAll();
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "12");
}

TEST_F(CalcWindowTest, PasteEntersANumberFromTheClipboard) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText("  0x1f\n");
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Stack(), "1F 0 0 0");  // a number as code writes it
  Type("2");                       // typing goes on after the pasted number
  EXPECT_EQ(Stack(), "1F2 0 0 0");
  clipboard->setText("$ff");
  Key(Qt::Key_Insert, Qt::ShiftModifier);  // replaces the typed number
  EXPECT_EQ(Stack(), "ff 0 0 0");
  for (const char* refused : {"12 34", "123456789", "", "g"}) {
    clipboard->setText(refused);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Stack(), "ff 0 0 0") << refused;
  }
  SelectDec();
  clipboard->setText("ff");  // letters do not read in Dec
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Stack(), "255 0 0 0");
  clipboard->setText("-42");
  Key(Qt::Key_V, Qt::ControlModifier);
  Button("ButtonEnt")->setFocus();
  Key(Qt::Key_Return);
  EXPECT_EQ(Stack(), "-42 -42 0 0");
}

TEST_F(CalcWindowTest, AMegabyteNumberIsOnePasteAndReadsWhole) {
  SelectDec();
  std::string digits(1 << 20, '0');
  digits.back() = '7';
  QGuiApplication::clipboard()->setText(QString::fromStdString(digits));
  Key(Qt::Key_V, Qt::ControlModifier);
  RegisterDisplay* x = Display("X");
  EXPECT_EQ(x->Text().size(), 1 << 20);
  EXPECT_LT(x->toPlainText().size(), 4096);  // only the beginning laid out
  Type("1");
  EXPECT_EQ(x->Text().size(), (1 << 20) + 1);
  Key(Qt::Key_Backspace);
  // Select all and copy: the whole text, not just what is laid out.
  x->setFocus();
  x->selectAll();
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), digits);
  Button("ButtonEnt")->setFocus();
  Key(Qt::Key_Return);
  EXPECT_EQ(Stack(), "7 7 0 0");
}

TEST_F(CalcWindowTest, AboutBoxIsModalAndTakesTopmostAway) {
  std::vector<bool> topmost_while_open;
  int result = 0;
  {
    ModalWatcher watcher(calc_.get(), [&](QDialog* d) {
      topmost_while_open.push_back(IsTopmost(calc_.get()));
      EXPECT_EQ(d, about_.get());
      EXPECT_EQ(d->windowHandle()->transientParent(), calc_->windowHandle());
      EXPECT_EQ(d->windowTitle(), "バージョン情報");
      QTest::keyClick(d->focusWidget(), Qt::Key_Escape);  // does nothing
      EXPECT_TRUE(d->isVisible());
      QTest::keyClick(d->focusWidget(), Qt::Key_Return);  // OK is default
    });
    QAction* about = calc_->findChild<QAction*>("About1");
    ASSERT_NE(about, nullptr);
    about->trigger();
    // The command has returned before the box opened ...
    EXPECT_TRUE(topmost_while_open.empty());
    EXPECT_FALSE(about_->isVisible());
    // ... and the box opens from the event loop right after.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !topmost_while_open.empty(); }));
  }
  EXPECT_EQ(topmost_while_open, std::vector<bool>{false});
  EXPECT_TRUE(IsTopmost(calc_.get()));
  EXPECT_FALSE(about_->isVisible());

  // Results straight from the box: OK gives 1, the close box 2.
  {
    ModalWatcher watcher(calc_.get(), [](QDialog* d) {
      d->findChild<QPushButton*>("OKButton")->click();
    });
    result = about_->ShowModal();
  }
  EXPECT_EQ(result, TAboutBox::kResultOk);
  {
    ModalWatcher watcher(calc_.get(), [](QDialog* d) { d->close(); });
    result = about_->ShowModal();
  }
  EXPECT_EQ(result, TAboutBox::kResultCancel);
}

TEST_F(CalcWindowTest, AboutBoxContent) {
  QStringList texts;
  for (const char* name : {"ProductName", "Version", "Copyright", "Comments"}) {
    texts << about_->findChild<QLabel*>(name)->text();
  }
  EXPECT_EQ(texts[0], "Tallyvane");
  // What a screen reader reads of them, each a phrase of its own.
  EXPECT_EQ(about_->findChild<QLabel*>("ProductName")->accessibleName(),
            QStringLiteral("製品名: Tallyvane 電卓"));
  EXPECT_EQ(about_->findChild<QLabel*>("Comments")->accessibleName(),
            QStringLiteral("Web サイト https://tallyvane.example/"));
  EXPECT_EQ(texts[1], "Version " TALLYVANE_VERSION " 2002/05/27");
  EXPECT_FALSE(texts[2].isEmpty());
  EXPECT_FALSE(texts[3].isEmpty());
  EXPECT_EQ(about_->size(), QSize(269, 142));
  EXPECT_FALSE(about_->findChild<QLabel*>("Image1")->pixmap().isNull());
  // The panel: a lowered outer bevel (shadow above and left, light below
  // and right) around a raised inner one (the other way round).
  auto* panel = about_->findChild<QWidget*>("Panel1");
  const QImage panel_image = panel->grab().toImage();
  const QRgb dark = panel->palette().dark().color().rgb();
  const QRgb light = panel->palette().light().color().rgb();
  const int w = panel->width();
  const int h = panel->height();
  EXPECT_EQ(panel_image.pixel(w / 2, 0), dark);
  EXPECT_EQ(panel_image.pixel(0, h / 2), dark);
  EXPECT_EQ(panel_image.pixel(w / 2, h - 1), light);
  EXPECT_EQ(panel_image.pixel(w / 2, 1), light);
  EXPECT_EQ(panel_image.pixel(1, h / 2), light);
  EXPECT_EQ(panel_image.pixel(w / 2, h - 2), dark);
  EXPECT_EQ(panel_image.pixel(w - 2, h / 2), dark);
  // Centred the first time, then kept where it was moved to.
  const QRect screen = about_->screen()->geometry();
  {
    ModalWatcher watcher(calc_.get(), [](QDialog* d) { d->done(1); });
    about_->ShowModal();
  }
  // Centred by its frame (the real-window tests check that to the pixel;
  // here the decorations are the offscreen platform's guess).
  const QPoint centre = about_->frameGeometry().center();
  EXPECT_LE(std::abs(centre.x() - screen.center().x()), 4);
  EXPECT_LE(std::abs(centre.y() - screen.center().y()), 4);
  about_->move(10, 20);
  {
    ModalWatcher watcher(calc_.get(), [](QDialog* d) { d->done(1); });
    about_->ShowModal();
  }
  EXPECT_EQ(about_->pos(), QPoint(10, 20));
}

TEST_F(CalcWindowTest, ExitMenuEndsTheLoopAndDestructionSaves) {
  QAction* exit = calc_->findChild<QAction*>("Exit1");
  ASSERT_NE(exit, nullptr);
  QTimer::singleShot(0, exit, &QAction::trigger);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(saved_.empty());
  // Put there as the program puts a frame (the system's frame may differ
  // from the toolkit's idea of it by a pixel or two under wine).
  MoveFrameTo(*calc_, QPoint(40, 30));
  calc_.reset();
  ASSERT_EQ(saved_.size(), 1u);
  EXPECT_EQ(saved_[0], (WindowSettings{.left = 40, .top = 30, .mode = 1}));
}

}  // namespace
}  // namespace tallyvane
