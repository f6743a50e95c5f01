// The calculator window's clipboard: copy in every form, paste, and the
// displays' context menus that offer them.
#include "core/operations.h"
#include "forms/operation_words.h"
#include "tests/forms/calc_window_fixture.h"

namespace tallyvane {
namespace {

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
  // Today's items word for word (a wrong word shows), and one item for
  // every operation off the keypad, those to come as well.
  EXPECT_TRUE(texts(bits).startsWith(
      QStringLiteral("論理積 AND\t&& | 論理和 OR\t| | "
                     "排他的論理和 XOR\t^ | 否定 NOT\t~ | 左シフト\t< | "
                     "右シフト\t> | 剰余\t% | 論理右シフト\tu | "
                     "左ローテート\tl | 右ローテート\tr | ビット数\t#")))
      << texts(bits).toStdString();
  qsizetype off_keypad = 0;
  for (const OperationRow& row : Operations()) {
    if (row.on_keypad) continue;
    ++off_keypad;
    const std::string_view words = WordsOf(row.operation);
    EXPECT_NE(
        item(bits, QString::fromUtf8(words.data(), qsizetype(words.size()))),
        nullptr)
        << row.key;
  }
  EXPECT_EQ(bits->actions().size(), off_keypad);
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

}  // namespace
}  // namespace tallyvane
