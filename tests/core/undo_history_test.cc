// Undo and redo: how many steps the history keeps, what it shares between
// them, and its bound on long texts.
#include "tests/core/calc_core_fixture.h"

namespace tallyvane {
namespace {

TEST_F(CalcCoreTest, UndoKeepsAtLeastAHundredSteps) {
  Keys({"DEC"});
  for (int i = 0; i < 150; ++i) Keys({"7"});
  int undone = 0;
  while (core.Undo()) ++undone;
  EXPECT_GE(undone, 100);
  EXPECT_EQ(view.regs()[0].size(), std::size_t(150 - undone));
}

TEST(UndoHistoryTest, TypingALongNumberSharesOneBuffer) {
  UndoHistory history;
  CalcState state;
  state.registers[0] = RegisterText(std::string(1 << 20, '1'));
  history.Reset(state);
  for (int i = 0; i < 2000; ++i) {
    state.registers[0] = state.registers[0].Appended("2");
    history.Record(state);
  }
  EXPECT_EQ(history.UndoStepsForTest(), UndoHistory::kMaxSteps);
  EXPECT_LT(history.HeldBytes(), std::size_t{3} << 20);
  // Backspace and typing on from an older step keep every step's text.
  state.registers[0] = state.registers[0].Truncated((1 << 20) + 10);
  history.Record(state);
  state.registers[0] = state.registers[0].Appended("3");
  history.Record(state);
  const CalcState* back = history.Undo();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->registers[0].Whole(),
            std::string(1 << 20, '1') + std::string(10, '2'));
  back = history.Undo();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->registers[0].size(), std::size_t((1 << 20) + 2000));
}

// The bound scaled down (KiB for MiB): the same rule at a thousandth of
// the cost.
constexpr std::size_t kSmallBound = std::size_t{128} << 10;

TEST(UndoHistoryTest, ManyLongTextsStayWithinTheBound) {
  UndoHistory history(kSmallBound);
  CalcState state;
  history.Reset(state);
  for (int i = 0; i < 100; ++i) {
    state.registers[i % 4] =
        RegisterText(std::string(4 << 10, char('0' + i % 10)));
    history.Record(state);
  }
  EXPECT_LE(history.HeldBytes(), kSmallBound);
  EXPECT_GT(history.UndoStepsForTest(), 10U);
}

// The history's bound counts what it holds apart from the present, and the
// step before the present and the one after it stay whatever their size;
// the oldest go first. With the bound at 128 KiB, "BIG:N:D" pastes N KiB
// of zeros that end in the digit D.
class SmallHistoryTest : public CalcCoreTest {
 protected:
  SmallHistoryTest() : CalcCoreTest(kSmallBound) {}
};

TEST_F(SmallHistoryTest, TheHistoryBoundKeepsTheStepsNextToThePresent) {
  struct CapCase {
    std::vector<std::string> keys;
    const char* after_undo;  // X and Y, a long one as "<KiB>K<digit>"
    const char* after_redo;
    int undoable;  // then how many steps Undo still takes back
  };
  const CapCase cases[] = {
      {{"42", "ENT", "7", "BIG:129:1"}, "7 42", "129K1 42", 2},
      {{"42", "ENT", "7", "BIG:129:1", "CLR"}, "129K1 42", "0 42", 1},
      {{"42", "ENT", "7", "BIG:60:1", "BIG:60:2"}, "60K1 42", "60K2 42", 5},
      {{"42", "ENT", "7", "BIG:100:1", "BIG:100:2", "BIG:100:3"},
       "100K2 42",
       "100K3 42",
       1},
      {{"42", "ENT", "7", "BIG:127:1"}, "7 42", "127K1 42", 4},
  };
  const auto shown = [this](Register reg) {
    const RegisterText& text = core.Text(reg);
    if (text.size() < 1000) return text.Whole();
    return std::to_string(text.size() >> 10) + "K" +
           text.Part(text.size() - 1, 1);
  };
  const auto x_and_y = [&] {
    return shown(Register::kX) + " " + shown(Register::kY);
  };
  for (const CapCase& c : cases) {
    core.Reset();
    Keys({"DEC"});
    for (const std::string& key : c.keys) {
      if (key.rfind("BIG:", 0) == 0) {
        const std::size_t kib = std::stoul(key.substr(4));
        std::string number(kib << 10, '0');
        number.back() = key.back();
        ASSERT_EQ(core.Paste(std::move(number)),
                  CalcCore::PasteResult::kEntered);
        core.EndStep();
      } else {
        Keys({key.c_str()});
      }
    }
    ASSERT_TRUE(core.Undo()) << c.after_undo;
    EXPECT_EQ(x_and_y(), c.after_undo);
    ASSERT_TRUE(core.Redo()) << c.after_redo;
    EXPECT_EQ(x_and_y(), c.after_redo);
    int undone = 0;
    while (core.Undo()) ++undone;
    EXPECT_EQ(undone, c.undoable) << c.after_redo;
  }
  // Below the bound everything undoes: back to the start.
  EXPECT_EQ(x_and_y(), "0 0");
}

TEST(UndoHistoryTest, BackspaceAndDigitOnALongNumberShareItsDigits) {
  // Each digit after a Backspace adds only itself (a chain of them grown
  // long is joined once): the last hundred steps of two hundred on a
  // million-digit number all stay, and add less than 10 MB to it.
  const std::string number(1000000, '7');
  UndoHistory history;
  CalcState state;
  state.registers[0] = RegisterText(number);
  history.Reset(state);
  for (int i = 0; i < 100; ++i) {
    state.registers[0] = state.registers[0].Truncated(number.size() - 1);
    history.Record(state);
    state.registers[0] = state.registers[0].Appended(i % 2 ? "8" : "9");
    history.Record(state);
  }
  EXPECT_EQ(history.UndoStepsForTest(), 100U);
  EXPECT_LT(history.HeldBytes(), number.size() + (std::size_t{10} << 20));
  std::size_t undone = 0;
  const CalcState* back = nullptr;
  while (const CalcState* s = history.Undo()) {
    back = s;
    ++undone;
    // Every step is the number, its last digit gone or another one typed.
    const std::string text = s->registers[0].Whole();
    EXPECT_TRUE(
        text.compare(0, number.size() - 1, number, 0, number.size() - 1) == 0)
        << "step " << undone;
    EXPECT_EQ(text.size(), number.size() - (undone % 2)) << "step " << undone;
  }
  EXPECT_EQ(undone, 100U);
  ASSERT_NE(back, nullptr);
  // The oldest step kept: the fiftieth digit typed.
  EXPECT_TRUE(back->registers[0].Whole() ==
              number.substr(0, number.size() - 1) + "8");
}

TEST_F(CalcCoreTest, EveryStepOfTypingOnAPastedMillionDigitsComesBack) {
  Keys({"1", "2", "3", "ENT"});
  const std::string pasted = std::string(999999, '0') + "5";
  core.Paste(pasted);
  core.EndStep();
  for (int i = 0; i < 40; ++i) Keys({"BS", "6"});
  EXPECT_TRUE(view.regs()[0] == std::string(999999, '0') + "6");
  int undone = 0;
  while (core.Undo()) {
    ++undone;
    if (undone == 80) {
      EXPECT_TRUE(view.regs()[0] == pasted);
    }
  }
  EXPECT_EQ(undone, 85);  // 1, 2, 3, ENT, the paste and 80 keys
  EXPECT_EQ(view.regs(), (Regs{"0", "0", "0", "0"}));
}

TEST_F(CalcCoreTest, EveryUndoComesBackAfterTwoPastesOfFiftyMillionDigits) {
  // Hex: a 50,000,000-digit number, ENT, another one, then 97 digits: a
  // hundred steps, and every one of them comes back.
  const std::size_t digits = 50000000;
  std::string number(digits - 1, '0');
  number += '5';
  ASSERT_EQ(core.Paste(number), CalcCore::PasteResult::kEntered);
  core.EndStep();
  Keys({"ENT"});
  ASSERT_EQ(core.Paste(number), CalcCore::PasteResult::kEntered);
  core.EndStep();
  for (int i = 0; i < 97; ++i) Keys({"1"});
  EXPECT_EQ(view.shown[0].size(), digits + 97);
  int undone = 0;
  while (core.Undo()) {
    ++undone;
    if (undone == 97 || undone == 99) {
      EXPECT_EQ(view.shown[0].size(), digits) << undone;
    }
  }
  EXPECT_EQ(undone, 100);
  EXPECT_EQ(view.regs(), (Regs{"0", "0", "0", "0"}));
}

}  // namespace
}  // namespace tallyvane
