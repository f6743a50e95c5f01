// The calculator window's clipboard: copy in every form, paste, and the
// displays' context menus that offer them.
#include "core/operations.h"
#include "forms/commands.h"
#include "forms/operation_words.h"
#include "tests/forms/calc_window_fixture.h"

namespace tallyvane {
namespace {

TEST_F(CalcWindowTest, TheDisplaysMenuOffersTheCommandsWithTheirKeys) {
  const auto open_menu = [this](const char* name) { return OpenMenu(name); };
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
  // The text box's own item, in the toolkit's Japanese.
  const QString select_all = QStringLiteral("すべてを選択\tCtrl+A");
  const auto with_key = [](std::string_view words, const char* key) {
    return Words(words) + QLatin1Char('\t') + QLatin1String(key);
  };
  QMenu* menu = open_menu("X");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(
      texts(menu),
      QStringList(
          {with_key(words::kUndo, "Ctrl+Z"), with_key(words::kRedo, "Ctrl+Y"),
           "-", with_key(words::kCopy, "Ctrl+C"), Words(words::kCopyForms),
           with_key(words::kPaste, "Ctrl+V"), "-", select_all, "-",
           with_key(words::kChangeSign, "F9"), Words(words::kBitOperations),
           with_key(words::kBits, "Ctrl+B")})
          .join(" | "));
  QMenu* bits = Item(menu, words::kBitOperations)->menu();
  ASSERT_NE(bits, nullptr);
  // One item for every operation off the keypad, in the table's order,
  // each with its key ("&&" shows one "&").
  QStringList off_keypad;
  for (const OperationRow& row : Operations()) {
    if (row.on_keypad) continue;
    off_keypad << Words(WordsOf(row.operation)) + QLatin1Char('\t') +
                      (row.key == '&' ? QStringLiteral("&&")
                                      : QString(QLatin1Char(row.key)));
  }
  EXPECT_EQ(texts(bits), off_keypad.join(" | "));
  EXPECT_FALSE(Item(menu, words::kUndo)->isEnabled());  // nothing yet
  EXPECT_TRUE(Item(menu, words::kCopy)->isEnabled());   // X, nothing selected
  menu->close();

  Type("7");
  menu = open_menu("X");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(Item(menu, words::kUndo)->isEnabled());
  Item(menu, words::kChangeSign)->trigger();
  menu->close();
  EXPECT_EQ(Display("X")->Text(), "FFFFFFF9");

  QGuiApplication::clipboard()->setText("2a");
  menu = open_menu("X");
  ASSERT_NE(menu, nullptr);
  Item(menu, words::kPaste)->trigger();
  menu->close();
  EXPECT_EQ(Stack(), "2a FFFFFFF9 0 0");

  menu = open_menu("X");
  ASSERT_NE(menu, nullptr);
  Item(Item(menu, words::kBitOperations)->menu(), WordsOf(Operation::kAnd))
      ->trigger();
  menu->close();
  EXPECT_EQ(Stack(), "28 0 0 0");  // FFFFFFF9 AND 2A

  menu = open_menu("X");
  ASSERT_NE(menu, nullptr);
  Item(menu, words::kUndo)->trigger();  // the operation was one step
  menu->close();
  EXPECT_EQ(Stack(), "2a FFFFFFF9 0 0");

  // Y, Z and T offer what concerns them: copying their own text.
  QGuiApplication::clipboard()->setText("before");
  menu = open_menu("Y");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(texts(menu),
            QStringList({with_key(words::kUndo, "Ctrl+Z"),
                         with_key(words::kRedo, "Ctrl+Y"), "-",
                         with_key(words::kCopy, "Ctrl+C"), "-", select_all})
                .join(" | "));
  Item(menu, words::kCopy)->trigger();
  menu->close();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "FFFFFFF9");

  // In Overflow the operations are greyed out, their submenu's item too,
  // so that it does not open into items that can all not be chosen; copy
  // still works.
  Type("123456789\r");
  menu = open_menu("X");
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(Item(menu, words::kBitOperations)->isEnabled());
  for (const QAction* a :
       Item(menu, words::kBitOperations)->menu()->actions()) {
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  }
  EXPECT_FALSE(Item(menu, words::kChangeSign)->isEnabled());
  EXPECT_FALSE(Item(menu, words::kPaste)->isEnabled());
  Item(menu, words::kCopy)->trigger();
  menu->close();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Overflow");
}

// Each command's item stands where its row says, in every display's menu,
// X's alone or the Help menu, showing its key; a command without an item
// has none anywhere.
TEST_F(CalcWindowTest, EveryCommandStandsWhereItsRowSays) {
  const auto item_of = [](QMenu* menu, const CommandRow& row) -> QAction* {
    if (row.text.empty()) return nullptr;
    QAction* item = Item(menu, Words(row.text));
    return item && item->text().section('\t', 0, 0) == Words(row.text)
               ? item
               : nullptr;
  };
  QMenu* help = calc_->findChild<QMenu*>("Help1");
  ASSERT_NE(help, nullptr);
  for (const char* name : {"X", "Y", "Z", "T"}) {
    SCOPED_TRACE(name);
    const bool x = std::string_view(name) == "X";
    QMenu* menu = OpenMenu(name);
    ASSERT_NE(menu, nullptr);
    for (const CommandRow& row : CommandRows()) {
      const std::string words(row.text);
      // It runs a command or opens a submenu, never both.
      EXPECT_NE(row.run == nullptr, row.submenu == nullptr) << words;
      const bool in_every =
          row.menu == MenuPlace::kHistory || row.menu == MenuPlace::kOwnCopy;
      const bool in_x =
          row.menu == MenuPlace::kAfterCopy || row.menu == MenuPlace::kValue;
      QAction* item = item_of(menu, row);
      EXPECT_EQ(item != nullptr, in_every || (x && in_x)) << words;
      EXPECT_EQ(item_of(help, row) != nullptr, row.menu == MenuPlace::kHelp)
          << words;
      if (!item) continue;
      EXPECT_EQ(item->menu() != nullptr, row.submenu != nullptr) << words;
      if (row.keys[0] != QKeyCombination(Qt::Key_unknown)) {
        EXPECT_EQ(item->text().section('\t', 1),
                  QKeySequence(row.keys[0]).toString(QKeySequence::NativeText))
            << words;
      }
      EXPECT_EQ(item->isCheckable(), row.checked != nullptr) << words;
    }
    menu->close();
  }
}

// X's value in the forms code writes: taken from the number being typed,
// each copied as its item shows it, none during Overflow.
TEST_F(CalcWindowTest, XCopiesInTheFormCodeWrites) {
  SelectDec();
  Type("007");
  QMenu* menu = OpenMenu("X");
  ASSERT_NE(menu, nullptr);
  QMenu* forms = Item(menu, words::kCopyForms)->menu();
  ASSERT_NE(forms, nullptr);
  QStringList texts;
  for (const QAction* a : forms->actions()) texts << a->text();
  const auto form = [](CodeForm f, const char* value) {
    return Words(words::kCopyForm[static_cast<std::size_t>(f)].words)
        .arg(value);
  };
  EXPECT_EQ(texts, QStringList({form(CodeForm::kHexadecimal, "0x00000007"),
                                form(CodeForm::kSigned, "7"),
                                form(CodeForm::kUnsigned, "7u"),
                                form(CodeForm::kBinary,
                                     "0b00000000000000000000000000000111")}));
  forms->actions().value(0)->trigger();
  menu->close();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "0x00000007");
  EXPECT_EQ(Stack(), "007 0 0 0");  // typing goes on

  Click("ButtonEnt");
  QGuiApplication::clipboard()->setText("-1");
  Key(Qt::Key_V, Qt::ControlModifier);
  menu = OpenMenu("X");
  ASSERT_NE(menu, nullptr);
  Item(menu, words::kCopyForms)->menu()->actions().value(2)->trigger();
  menu->close();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "4294967295u");
  Key(Qt::Key_V, Qt::ControlModifier);  // and back, as code writes it
  EXPECT_EQ(Stack(), "-1 7 0 0");

  Type("99999999999\r");
  menu = OpenMenu("X");
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(Item(menu, words::kCopyForms)->isEnabled());
  menu->close();
}

TEST_F(CalcWindowTest, ShiftF10OpensTheDisplaysMenu) {
  RegisterDisplay* x = Display("X");
  QTest::mouseClick(x->viewport(), Qt::LeftButton);
  ASSERT_EQ(Focused(), "X");
  Key(Qt::Key_F10, Qt::ShiftModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->actions().value(0)->text().startsWith(Words(words::kUndo)));
  // Opened by a key, the menu stands on its first item that can be chosen
  // (nothing is to be undone yet).
  ASSERT_NE(menu->activeAction(), nullptr);
  EXPECT_EQ(menu->activeAction()->text(),
            Words(words::kCopy) + QStringLiteral("\tCtrl+C"));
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
