// The calculator window as a screen reader hears it: names, descriptions
// and the notification that says each result.
#include "core/operations.h"
#include "forms/operation_words.h"
#include "forms/register_description.h"
#include "tests/forms/calc_window_fixture.h"

namespace tallyvane {
namespace {

TEST_F(CalcWindowTest, TheDisplaysMenuSpeaksJapanese) {
  std::unique_ptr<QMenu> menu(Display("X")->createStandardContextMenu());
  QStringList texts;
  for (const QAction* a : menu->actions()) {
    // The text without the shortcut that follows a tab.
    if (!a->isSeparator()) texts << a->text().section(QLatin1Char('\t'), 0, 0);
  }
  EXPECT_TRUE(texts.contains(Words(words::kCopy)))
      << texts.join(", ").toStdString();
  EXPECT_FALSE(texts.contains(QStringLiteral("&Copy")))
      << texts.join(", ").toStdString();
}

TEST_F(CalcWindowTest, ButtonsSayWhatTheyDo) {
  const auto with_key = [](const QString& what, const char* key) {
    return Words(words::kWithKey).arg(what, QLatin1String(key));
  };
  const std::pair<const char*, QString> cases[] = {
      {"ButtonMinus", with_key(Words(WordsOf(Operation::kMinus)), "-")},
      {"ButtonDiv", with_key(Words(WordsOf(Operation::kDivide)), "/")},
      {"ButtonChng", Words(words::kExchange)},
      {"Button7", with_key(Words(words::kDigit).arg("7"), "7")},
      {"ButtonA", with_key(Words(words::kHexDigit).arg("A"), "A")},
      {"ButtonEnt", Words(words::kEnt)},
      {"ButtonClr", Words(words::kClear)},
  };
  for (const auto& [name, description] : cases) {
    EXPECT_EQ(Button(name)->accessibleDescription(), description) << name;
  }
  // The eye is told the same, as the button's tooltip, on every button;
  // and every button does what it says when clicked (a handler missing
  // from its row would end the test here).
  for (QPushButton* b : calc_->findChildren<QPushButton*>()) {
    EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
    EXPECT_EQ(b->toolTip(), b->accessibleDescription())
        << b->objectName().toStdString();
  }
  for (QPushButton* b : calc_->findChildren<QPushButton*>()) {
    Click("ButtonClr");  // one digit at most in X: no box opens
    QTest::mouseClick(b, Qt::LeftButton);
  }
  EXPECT_NE(Display("X")->Text(), QString());
  // The name stays the caption, as users and tests find the buttons by it.
  QAccessibleInterface* chng =
      QAccessible::queryAccessibleInterface(Button("ButtonChng"));
  ASSERT_NE(chng, nullptr);
  EXPECT_EQ(chng->text(QAccessible::Name), "X<>Y");
  EXPECT_EQ(chng->text(QAccessible::Description), Words(words::kExchange));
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

  // What is said while `keys` run, one notification after another.
  QString While(const std::function<void()>& keys) {
    said.clear();
    keys();
    return said.join('|');
  }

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
  const auto after = [&heard](const std::function<void()>& keys) {
    return heard.While(keys);
  };
  // Digits are echoed by the reader as keys; the number is said at ENT.
  EXPECT_EQ(after([&] { Type("12"); }), "");
  // In Hex a number is spelled, as a code is.
  EXPECT_EQ(after([&] { Type("\r"); }), "1 2");
  EXPECT_EQ(after([&] { Type("3+"); }), "1 5");
  EXPECT_EQ(after([&] { Type("4-"); }), "1 1");
  EXPECT_EQ(after([&] { Type("20-"); }), "F F F F F F F 1");
  EXPECT_EQ(after([&] { Key(Qt::Key_F6); }), "Dec -15");
  // The key of the mode in force changes nothing and tells the mode.
  EXPECT_EQ(after([&] { Key(Qt::Key_F6); }), "Dec -15");
  EXPECT_EQ(after([&] { Type("a"); }), "");  // a letter in Dec: nothing
  // A refusal is heard, and nothing changes.
  const QString zero_divisor = Words(words::kZeroDivisor);
  const QString locked = Words(words::kLocked);
  EXPECT_EQ(after([&] { Type("\r0/"); }), "-15|" + zero_divisor);
  EXPECT_EQ(after([&] { Type("%"); }), zero_divisor);
  QGuiApplication::clipboard()->setText("12 34");
  EXPECT_EQ(after([&] { Key(Qt::Key_V, Qt::ControlModifier); }),
            Words(words::kPasteRefused));
  EXPECT_EQ(Stack(), "0 -15 0 0");
  EXPECT_EQ(after([&] { Type("99999999999\r"); }), "Overflow");
  // Locked: the first key says so, the others nothing, paste and F9 too.
  EXPECT_EQ(after([&] { Type("5"); }), locked);
  EXPECT_EQ(after([&] { Type("+"); }), "");
  EXPECT_EQ(after([&] { Key(Qt::Key_F9); }), "");
  EXPECT_EQ(after([&] { Key(Qt::Key_Z, Qt::ControlModifier); }),
            "099999999999");
  EXPECT_EQ(after([&] { Click("ButtonEnt"); }), "Overflow");
  // A new lock is told anew, by a greyed command's key as well.
  EXPECT_EQ(after([&] { Key(Qt::Key_V, Qt::ControlModifier); }), locked);
  EXPECT_EQ(after([&] { Click("ButtonClr"); }), "0");
  EXPECT_EQ(after([&] { Key(Qt::Key_F5); }), "Hex 0");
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

// A copy is confirmed, with what it copied: spelled in Hex, its first 40
// characters, a selection as selected; the same from every way to copy.
TEST_F(CalcWindowTest, ACopyIsConfirmedWithWhatItCopied) {
  WaitForTheStart();
  Notifications heard(calc_.get());
  const auto after = [&heard](const std::function<void()>& keys) {
    return heard.While(keys);
  };
  const QString copied = Words(words::kCopied) + ' ';
  Type("1f\r");
  EXPECT_EQ(after([&] { Key(Qt::Key_C, Qt::ControlModifier); }),
            copied + "1 F");
  EXPECT_EQ(after([&] { Key(Qt::Key_Insert, Qt::ControlModifier); }),
            copied + "1 F");
  EXPECT_EQ(after([&] {
              QMenu* menu = OpenMenu("X");
              QMenu* forms = Item(menu, words::kCopyForms)->menu();
              forms->actions().value(1)->trigger();  // signed decimal
              menu->close();
            }),
            copied + "3 1");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "31");
  RegisterDisplay* y = Display("Y");
  y->setFocus();
  QTextCursor first = y->textCursor();
  first.setPosition(0);
  first.setPosition(1, QTextCursor::KeepAnchor);
  y->setTextCursor(first);
  EXPECT_EQ(after([&] { Key(Qt::Key_C, Qt::ControlModifier); }), copied + "1");
  SelectDec();
  Type("1234567890123456789012345678901234567890123\r");
  const QString long_x = Display("X")->Text();
  EXPECT_EQ(after([&] {
              QMenu* menu = OpenMenu("X");
              Item(menu, words::kCopy)->trigger();
              menu->close();
            }),
            copied + long_x.left(40));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), long_x) << "all copied";
}

TEST_F(CalcWindowTest, DisplaysDescribeTheirValueInEveryForm) {
  // The forms as the tooltip writes them, in its words.
  const auto forms = [](const char* signed_decimal, const char* hex,
                        const char* unsigned_decimal, const char* binary) {
    return Words(words::kSignedAndHex).arg(signed_decimal, hex) +
           Words(words::kUnsignedLine).arg(unsigned_decimal) +
           Words(words::kBinaryLine).arg(binary);
  };
  const QString signed_label =
      Words(words::kSignedAndHex).section('\n', 0, 0).remove("%1");
  const QString hex_label =
      Words(words::kSignedAndHex).section('\n', 1, 1).remove("%2");
  const QString ff =
      forms("255", "FF", "255", "0000 0000 0000 0000 0000 0000 1111 1111");
  const QString minus_one = forms("-1", "FFFFFFFF", "4294967295",
                                  "1111 1111 1111 1111 1111 1111 1111 1111");
  const QString smallest = forms("-2147483648", "80000000", "2147483648",
                                 "1000 0000 0000 0000 0000 0000 0000 0000");
  // The tooltip holds every form; what a screen reader speaks is its first
  // lines, the unsigned one only where it differs from the signed one.
  const auto description = [&](const char* name) {
    RegisterDisplay* d = Display(name);
    const QString tip = d->toolTip();
    const QString spoken = d->accessibleDescription();
    const bool negative = tip.startsWith(signed_label + '-');
    // Its hexadecimal form spelled: "16進: F F".
    QStringList lines = tip.split('\n').mid(0, negative ? 3 : 2);
    if (lines.size() > 1) {
      lines[1] = hex_label + SpelledOut(lines[1].mid(hex_label.size()));
    }
    EXPECT_EQ(spoken, lines.join('\n')) << name;
    return tip;
  };
  EXPECT_EQ(description("T"),
            forms("0", "0", "0", "0000 0000 0000 0000 0000 0000 0000 0000"));
  Type("f");  // follows typing, key by key
  Type("f");
  EXPECT_EQ(description("X"), ff);
  Type("\r");
  EXPECT_EQ(description("Y"), ff);
  Type("12345678");
  EXPECT_EQ(description("X").section('\n', 1, 1), hex_label + "12345678");
  Type("9");  // nine digits do not read: said so, for the eye and the ear
  EXPECT_EQ(description("X"), Words(words::kDoesNotFit));
  Key(Qt::Key_Backspace);
  EXPECT_EQ(description("X").section('\n', 1, 1), hex_label + "12345678");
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
  EXPECT_EQ(description("X").section('\n', 0, 0), signed_label + "16");
}

// A text longer than the display lays out tells the ear its length, which
// the eye sees in no other way; a short one does not.
TEST_F(CalcWindowTest, ALongRegisterSaysItsLength) {
  std::string digits(1000000, '0');
  digits += '1';
  QGuiApplication::clipboard()->setText(QString::fromStdString(digits));
  Key(Qt::Key_V, Qt::ControlModifier);
  const QString one = Words(words::kSignedAndHex).arg("1", "1");
  EXPECT_EQ(Display("X")->accessibleDescription(),
            one + '\n' + Words(words::kLength).arg("1,000,001"));
  Click("ButtonEnt");
  EXPECT_EQ(Display("X")->accessibleDescription(), one);
  QGuiApplication::clipboard()->setText(QString(600, 'g'));
  Key(Qt::Key_V, Qt::ControlModifier);  // refused: nothing changes
  Type(std::string(599, 'F').c_str());
  EXPECT_EQ(Display("X")->accessibleDescription(),
            Words(words::kDoesNotFit) + '\n' +
                Words(words::kLength).arg("599"));  // reads as no number
}

}  // namespace
}  // namespace tallyvane
