// The calculator window's boxes: the error box, the key list and the About
// box.
#include <QFile>
#include <QTreeWidget>

#include "forms/key_list.h"
#include "tests/forms/calc_window_fixture.h"

namespace tallyvane {
namespace {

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
  EXPECT_EQ(box.text, NotAnIntegerBox("99999999999"));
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
  const QString whole = NotAnIntegerBox(QString(400, u'9'));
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
  EXPECT_TRUE(shown.endsWith(NotAnIntegerBox("99").mid(1)));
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
  EXPECT_EQ(watcher.Seen()[0].text, NotAnIntegerBox("$123456789"));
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

// The list is made from the tables: every operation and every command with
// keys has its line, and a row of a new table appears with no other edit.
TEST(KeyListTest, EveryRowWithKeysHasItsLine) {
  const QList<KeyListEntry> entries =
      KeyListEntries(Operations(), CommandRows());
  for (const KeyListEntry& expected : std::initializer_list<KeyListEntry>{
           {"+", "加算", ""},
           {"&", "論理積 AND", "ビット演算(B) > 論理積 AND"},
           {"u, U", "論理右シフト", "ビット演算(B) > 論理右シフト"},
           {"Ctrl+Z", "最後の操作を元に戻す", "元に戻す(U)"},
           {"F5", "16進モード (Hex)", ""},
           {"F1", "この一覧を開く", "キー一覧(K)"},
       }) {
    EXPECT_TRUE(entries.contains(expected)) << expected.keys.toStdString();
  }
  EXPECT_EQ(entries.size(),
            static_cast<qsizetype>(words::kFixedKeys.size() +
                                   Operations().size() + kCommandCount - 2))
      << "every command has keys but the two submenus";

  const CommandRow added[] = {{.command = Command::kCount,
                               .text = "試す(&T)",
                               .does = "試してみる",
                               .keys = {Qt::CTRL | Qt::Key_K, {}}}};
  const QList<KeyListEntry> with_added = KeyListEntries({}, added);
  ASSERT_EQ(with_added.size(),
            static_cast<qsizetype>(words::kFixedKeys.size() + 1));
  EXPECT_EQ(with_added.back(),
            (KeyListEntry{"Ctrl+K", "試してみる", "試す(T)"}));
}

// The README's keyboard table names every key of the operations' and the
// commands' rows, as the key list does.
TEST(KeyListTest, TheReadmesKeyboardTableNamesEveryKeyOfTheRows) {
  QFile readme(QStringLiteral(TALLYVANE_SOURCE_DIR "/README.md"));
  if (!readme.open(QIODevice::ReadOnly)) {
    GTEST_SKIP() << "no README.md at " << TALLYVANE_SOURCE_DIR;
  }
  const QString text = QString::fromUtf8(readme.readAll());
  const qsizetype start = text.indexOf("\n## Keyboard\n");
  ASSERT_GE(start, 0);
  const QString section =
      text.mid(start, text.indexOf("\n## ", start + 1) - start);
  QStringList keys;  // the table's first column
  for (const QString& line : section.split('\n')) {
    if (line.startsWith("| ")) keys << line.mid(2, line.indexOf(" | ", 2) - 2);
  }
  const QString column = keys.join('\n');
  for (const OperationRow& row : Operations()) {
    // In Markdown a pipe in a table is escaped.
    const QString key =
        row.key == '|' ? QStringLiteral("\\|") : QString(QLatin1Char(row.key));
    EXPECT_TRUE(column.contains('`' + key + '`')) << row.key;
  }
  for (const CommandRow& row : CommandRows()) {
    for (const QKeyCombination key : row.keys) {
      if (key == QKeyCombination()) continue;
      // The README spells out Qt's "Ins".
      const QString name = QKeySequence(key)
                               .toString(QKeySequence::PortableText)
                               .replace("Ins", "Insert");
      EXPECT_TRUE(column.contains(name)) << name.toStdString();
    }
  }
}

// F1 and the Help menu's item open the key list over the window, keep-above
// yielding; Escape and Enter close it, and the window's focus is where it
// was.
TEST_F(CalcWindowTest, KeyListOpensFromF1AndTheHelpMenuAndClosesByKey) {
  struct Seen {
    bool topmost;
    QString title;
    QStringList first_row;
    int rows;
  };
  std::vector<Seen> seen;
  for (const Qt::Key close_with : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(close_with == Qt::Key_Escape ? "Escape" : "Enter");
    Button("Button7")->setFocus();
    ModalWatcher watcher(calc_.get(), [&](QDialog* d) {
      auto* list = d->findChild<QTreeWidget*>("KeyListEntries");
      ASSERT_NE(list, nullptr);
      QStringList first;
      for (int c = 0; c < 3; ++c) first << list->topLevelItem(0)->text(c);
      seen.push_back({IsTopmost(calc_.get()), d->windowTitle(), first,
                      list->topLevelItemCount()});
      EXPECT_EQ(d->windowHandle()->transientParent(), calc_->windowHandle());
      EXPECT_EQ(d->focusWidget(), list);
      QTest::keyClick(list, close_with);
      EXPECT_FALSE(d->isVisible());
    });
    if (close_with == Qt::Key_Escape) {
      QTest::keyClick(Button("Button7"), Qt::Key_F1);
    } else {
      calc_->findChild<QMenu*>("Help1")->actions().value(0)->trigger();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.size() == 1; }));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].topmost);
    EXPECT_EQ(seen[0].title, "キー一覧");
    EXPECT_EQ(seen[0].first_row, (QStringList{"0 - 9", "数字", ""}));
    EXPECT_EQ(seen[0].rows, KeyListEntries(Operations(), CommandRows()).size());
    EXPECT_TRUE(QTest::qWaitFor([&] { return IsTopmost(calc_.get()); }));
    // The window keeps its focus on the button, for the window system to
    // give back as it activates the window again.
    EXPECT_EQ(calc_->focusWidget(), Button("Button7"));
    seen.clear();
  }
}

TEST_F(CalcWindowTest, AboutBoxContent) {
  QStringList texts;
  for (const char* name : {"ProductName", "Version", "Copyright", "Comments"}) {
    texts << about_->findChild<QLabel*>(name)->text();
  }
  EXPECT_EQ(texts[0], "Tallyvane");
  // What a screen reader reads of them, each a phrase of its own.
  EXPECT_EQ(about_->findChild<QLabel*>("ProductName")->accessibleName(),
            Words(words::kProductName).arg("Tallyvane"));
  EXPECT_EQ(about_->findChild<QLabel*>("Comments")->accessibleName(),
            Words(words::kWebSite).arg("https://tallyvane.example/"));
  EXPECT_EQ(texts[1], Words(words::kVersion).arg(TALLYVANE_VERSION));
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
