// The bits panel: shown and hidden by Ctrl+B and X's menu, following X at
// every kind of step, flipping a bit by click and Space, its keys, its stop
// in the Tab ring, and its setting.
#include <QCheckBox>
#include <QLabel>

#include "forms/bits_panel.h"
#include "tests/forms/calc_window_fixture.h"

namespace tallyvane {
namespace {

// Drives the calculator window and checks that its bits panel mirrors X as 32 check boxes and
// writes a flipped bit back. The fixture's helpers read both sides: the cells added up into a
// number beside the panel's text lines, while the window's stack tells what a flip did. The panel
// does not exist until Ctrl+B first builds it, so a test has to press that before it touches a
// cell. Hiding keeps the object, and the tests go on asking it for its state.
class BitsPanelTest : public CalcWindowTest {
 protected:
  BitsPanel* Panel() const { return calc_->findChild<BitsPanel*>(); }
  QCheckBox* Cell(int bit) const { return Panel()->Cell(bit); }
  // The value the cells show, or none where they show no bits.
  std::optional<std::uint32_t> Shown() const {
    // A disabled panel stands for "no bits", which keeps a number too long for 32 bits apart from
    // a plain 0, where the cells are enabled and all unchecked.
    if (!Panel()->isEnabled()) return std::nullopt;
    std::uint32_t value = 0;
    for (int bit = 0; bit < 32; ++bit) {
      // Cell n stands for 2^n: for 1F the cells 0 to 4 are checked, 1 + 2 + 4 + 8 + 16 = 31. The
      // one being shifted is unsigned so that bit 31 is well defined too.
      if (Cell(bit)->isChecked()) value |= std::uint32_t{1} << bit;
    }
    return value;
  }
  QStringList Values() const {
    QStringList texts;
    for (QLabel* label : Panel()->findChildren<QLabel*>()) {
      // The width picks the value lines out from the panel's narrower labels.
      if (label->width() > 100) texts << label->text();
    }
    return texts;
  }
  QAction* MenuItem() {
    QMenu* menu = OpenMenu("X");
    QAction* item = Item(menu, words::kBits);
    // Callers read or trigger the item after the menu has closed, so it has to outlive the popup.
    menu->close();
    return item;
  }
};

TEST_F(BitsPanelTest, CtrlBShowsThePanelBelowTheKeypadAndHidesIt) {
  const QSize before = calc_->size();
  const QPoint place = calc_->pos();
  EXPECT_EQ(Panel(), nullptr) << "built only when first shown";
  Type("1F");
  Key(Qt::Key_B, Qt::ControlModifier);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(Panel()->isVisible());
  EXPECT_EQ(calc_->size(), before + QSize(0, BitsPanel::kHeight));
  // QRect::bottom() is the last row inside the rectangle, hence the + 1 to reach the edge.
  EXPECT_EQ(Panel()->geometry().bottom() + 1, calc_->centralWidget()->height());
  EXPECT_TRUE(MenuItem()->isChecked());
  EXPECT_EQ(Shown(), 0x1Fu);
  EXPECT_EQ(Values(), (QStringList{"16進: 1F", "符号付き10進: 31",
                                   "符号なし10進: 31", "8進: 37"}));
  for (int bit : {0, 31}) {
    EXPECT_EQ(Cell(bit)->accessibleName(),
              QStringLiteral("ビット %1").arg(bit));
    EXPECT_GE(Cell(bit)->width(), 16);
    EXPECT_GE(Cell(bit)->height(), 16);
  }
  EXPECT_EQ(Stack(), "1F 0 0 0") << "showing is no step";

  MenuItem()->trigger();
  EXPECT_FALSE(Panel()->isVisible());
  EXPECT_EQ(calc_->size(), before);
  EXPECT_EQ(calc_->pos(), place) << "hiding moves nothing";
  EXPECT_FALSE(MenuItem()->isChecked());
}

TEST_F(BitsPanelTest, FollowsXAfterEveryKindOfStep) {
  Key(Qt::Key_B, Qt::ControlModifier);
  struct Step {
    const char* what;
    std::function<void()> run;
    std::optional<std::uint32_t> shown;
  };
  // The steps build on each other, so their order matters: 12 ENT 3 + gives hex 15, the undo takes
  // the paste back to it, and Dec shows the same bits as 21. CLEAR leaves the 0 that ~ turns into
  // all ones.
  const Step steps[] = {
      {"typed", [&] { Type("12"); }, 0x12u},
      {"ENT, then typed",
       [&] {
         Click("ButtonEnt");
         Type("3");
       },
       0x3u},
      {"+ clicked", [&] { Click("ButtonPlus"); }, 0x15u},
      {"pasted",
       [&] {
         QGuiApplication::clipboard()->setText("0x80000000");
         Key(Qt::Key_V, Qt::ControlModifier);
       },
       0x80000000u},
      {"undone", [&] { Key(Qt::Key_Z, Qt::ControlModifier); }, 0x15u},
      {"switched to Dec", [&] { Key(Qt::Key_F6); }, 21u},
      {"too long for 32 bits", [&] { Type("99999999999"); }, std::nullopt},
      {"Overflow", [&] { Click("ButtonEnt"); }, std::nullopt},
      {"CLEAR", [&] { Click("ButtonClr"); }, 0u},
      {"~", [&] { Type("~"); }, 0xFFFFFFFFu},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.run();
    EXPECT_EQ(Shown(), step.shown);
  }
  Type("99999999999");
  EXPECT_EQ(Values().value(0), Words(words::kDoesNotFit));
}

// A flip comes once the box has told its new state (to a screen reader,
// before X's result): the stack is waited for.
TEST_F(BitsPanelTest, AClickOrSpaceFlipsABitAsAResult) {
  // The wait's own result is dropped: on a timeout the stack is returned as it stands, so the
  // failing check prints it.
  const auto becomes = [this](const std::string& stack) {
    (void)QTest::qWaitFor([&] { return Stack() == stack; });
    return Stack();
  };
  Type("1F");
  Key(Qt::Key_B, Qt::ControlModifier);
  // Bit 4 is worth 16, so 1F becomes F.
  QTest::mouseClick(Cell(4), Qt::LeftButton);  // while typing: ends it
  EXPECT_EQ(becomes("F 0 0 0"), "F 0 0 0");
  Type("1");
  EXPECT_EQ(Stack(), "1 F 0 0") << "the next number goes above";
  QTest::mouseClick(Cell(5), Qt::LeftButton);
  EXPECT_EQ(becomes("21 F 0 0"), "21 F 0 0");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Stack(), "1 F 0 0") << "one undo step";
  Cell(31)->setFocus();
  Key(Qt::Key_Space);
  EXPECT_EQ(becomes("80000001 F 0 0"), "80000001 F 0 0");
  Key(Qt::Key_Return);
  // A flip would arrive late, and there is no change to wait for here, so pending events are run
  // before the stack is compared.
  QCoreApplication::processEvents();
  EXPECT_EQ(Stack(), "80000001 F 0 0") << "Enter on a cell does nothing";
  EXPECT_EQ(Focused(), "Bit31");
  SelectDec();
  // 80000001 with bit 1 set is 80000003, which as a signed number is -2147483648 + 3.
  QTest::mouseClick(Cell(1), Qt::LeftButton);
  EXPECT_EQ(becomes("-2147483645 15 0 0"), "-2147483645 15 0 0")
      << "as Dec writes it";
}

TEST_F(BitsPanelTest, OneTabStopAfterButton0AndArrowsWithinIt) {
  Key(Qt::Key_B, Qt::ControlModifier);
  Button("Button0")->setFocus();
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "Bit0") << "bit 0 at first";
  struct Move {
    Qt::Key key;
    const char* to;
  };
  // Left adds 1 to the bit number and Up adds 8, while Right and Down subtract as much. A move
  // past the edge stays put: Up from 25 would be 33.
  for (const Move m : {Move{Qt::Key_Left, "Bit1"}, Move{Qt::Key_Up, "Bit9"},
                       Move{Qt::Key_Up, "Bit17"}, Move{Qt::Key_Up, "Bit25"},
                       Move{Qt::Key_Up, "Bit25"}, Move{Qt::Key_Home, "Bit31"},
                       Move{Qt::Key_Left, "Bit31"}, Move{Qt::Key_Down, "Bit23"},
                       Move{Qt::Key_Right, "Bit22"}, Move{Qt::Key_End, "Bit0"},
                       Move{Qt::Key_Right, "Bit0"}, Move{Qt::Key_Left, "Bit1"},
                       Move{Qt::Key_Left, "Bit2"}}) {
    Key(m.key);
    EXPECT_EQ(Focused(), m.to);
  }
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "ButtonEnt");
  Key(Qt::Key_Backtab);
  EXPECT_EQ(Focused(), "Bit2") << "back at the cell last focused";
  Key(Qt::Key_Backtab);
  EXPECT_EQ(Focused(), "Button0");
  // The keypad's and the displays' arrow ring passes over the panel.
  Key(Qt::Key_Right);
  EXPECT_EQ(Focused(), "X");
  // During Overflow the panel is no stop.
  Type("99999999999");
  Button("Button0")->setFocus();
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "ButtonEnt");
}

TEST_F(BitsPanelTest, HiddenWithTheFocusInItGivesTheFocusToEnt) {
  Key(Qt::Key_B, Qt::ControlModifier);
  Cell(7)->setFocus();
  // The shortcut is pressed with a cell focused, so it has to work from inside the panel as well.
  Key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(Focused(), "ButtonEnt");
}

}  // namespace
}  // namespace tallyvane
