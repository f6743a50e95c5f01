// The operation table: each computation at the edges of its operands,
// and the keys that lead to the rows.
#include "tests/core/calc_core_fixture.h"

namespace tallyvane {
namespace {

struct ComputeCase {
  Operation operation;
  std::int32_t y;
  std::int32_t x;
  bool exists;
  std::int32_t result;  // when it exists
};

// The computations at the edges of their operands; a result that does not
// exist leaves the output as it was.
TEST(ComputeTest, EdgesOfEveryOperation) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const ComputeCase cases[] = {
      {Operation::kPlus, kMax, 1, true, kMin},
      {Operation::kMinus, 0, kMin, true, kMin},
      {Operation::kMultiply, kMin, -1, true, kMin},
      {Operation::kDivide, kMin, -1, false, 0},
      {Operation::kDivide, 5, 0, false, 0},
      {Operation::kDivide, kMin, 1, true, kMin},
      {Operation::kAnd, -1, kMin, true, kMin},
      {Operation::kOr, kMin, kMax, true, -1},
      {Operation::kXor, -1, kMax, true, kMin},
      {Operation::kNot, kMax, 0, true, kMin},
      {Operation::kNot, -1, 0, true, 0},
      {Operation::kShiftLeft, -1, 0, true, -1},
      {Operation::kShiftLeft, 3, 31, true, kMin},
      {Operation::kShiftLeft, -1, 32, true, 0},
      {Operation::kShiftLeft, 1, 40, true, 0},
      {Operation::kShiftLeft, 1, kMax, true, 0},
      {Operation::kShiftLeft, 1, -1, false, 0},
      {Operation::kShiftLeft, 1, kMin, false, 0},
      {Operation::kShiftRight, kMin, 0, true, kMin},
      {Operation::kShiftRight, kMin, 31, true, -1},
      {Operation::kShiftRight, kMax, 31, true, 0},
      {Operation::kShiftRight, kMax, 30, true, 1},
      {Operation::kShiftRight, -1, 32, true, -1},
      {Operation::kShiftRight, kMin, 40, true, -1},
      {Operation::kShiftRight, kMax, 32, true, 0},
      {Operation::kShiftRight, 8, -1, false, 0},
      {Operation::kRemainder, 17, 5, true, 2},
      {Operation::kRemainder, -17, 5, true, -2},
      {Operation::kRemainder, 17, -5, true, 2},
      {Operation::kRemainder, kMin, -1, true, 0},
      {Operation::kRemainder, kMin, kMax, true, -1},
      {Operation::kRemainder, 5, 0, false, 0},
      // Logical shift and rotations: counts 0, 1, 31, 32, 33 and -1 over
      // the patterns 0, 1, 7FFFFFFF, 80000000 and FFFFFFFF.
      {Operation::kShiftRightLogical, -16, 4, true, 0x0FFFFFFF},
      {Operation::kShiftRightLogical, kMin, 0, true, kMin},
      {Operation::kShiftRightLogical, kMin, 1, true, 0x40000000},
      {Operation::kShiftRightLogical, -1, 31, true, 1},
      {Operation::kShiftRightLogical, -1, 32, true, 0},
      {Operation::kShiftRightLogical, kMax, 33, true, 0},
      {Operation::kShiftRightLogical, 1, -1, false, 0},
      {Operation::kRotateLeft, kMin + 1, 1, true, 3},
      {Operation::kRotateLeft, kMax, 0, true, kMax},
      {Operation::kRotateLeft, 1, 31, true, kMin},
      {Operation::kRotateLeft, kMin, 32, true, kMin},
      {Operation::kRotateLeft, kMin, 33, true, 1},
      {Operation::kRotateLeft, -1, kMax, true, -1},
      {Operation::kRotateLeft, 0, 5, true, 0},
      {Operation::kRotateLeft, 1, -1, false, 0},
      {Operation::kRotateRight, 3, 1, true, kMin + 1},
      {Operation::kRotateRight, kMin, 31, true, 1},
      {Operation::kRotateRight, 1, 32, true, 1},
      {Operation::kRotateRight, 1, 33, true, kMin},
      {Operation::kRotateRight, kMax, 1, true, -1 - 0x40000000},
      {Operation::kRotateRight, kMax, kMin, false, 0},
      // The bit count takes X alone, as the first operand.
      {Operation::kBitCount, 0, 0, true, 0},
      {Operation::kBitCount, 1, 0, true, 1},
      {Operation::kBitCount, kMax, 0, true, 31},
      {Operation::kBitCount, kMin, 0, true, 1},
      {Operation::kBitCount, -1, 0, true, 32},
  };
  for (const ComputeCase& c : cases) {
    std::int32_t r = 42;
    const bool exists = RowOf(c.operation).compute(c.y, c.x, r);
    EXPECT_EQ(exists, c.exists)
        << RowOf(c.operation).key << " " << c.y << " " << c.x;
    EXPECT_EQ(r, c.exists ? c.result : 42)
        << RowOf(c.operation).key << " " << c.y << " " << c.x;
  }
  // Every row has a case with a result: a new row without one fails here.
  for (const OperationRow& row : Operations()) {
    EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases),
                            [&row](const ComputeCase& c) {
                              return c.operation == row.operation && c.exists;
                            }))
        << "no computation case for " << row.key;
  }
}

// Each key and each name belongs to one operation; the keypad's four have
// no menu item of their own.
TEST(OperationsTest, KeysLeadToTheirRows) {
  for (const OperationRow& row : Operations()) {
    ASSERT_EQ(RowOfKey(static_cast<unsigned char>(row.key)), &row) << row.key;
    if (row.key >= 'a' && row.key <= 'z') {
      EXPECT_EQ(RowOfKey(static_cast<char32_t>(row.key - 'a' + 'A')), &row);
    }
    EXPECT_EQ(&RowOf(row.operation), &row) << row.key;
    EXPECT_EQ(row.on_keypad,
              std::string_view("+-*/").find(row.key) != std::string_view::npos)
        << row.key;
  }
  for (const char32_t other :
       {U'0', U'a', U'F', U'=', U'\r', U'!', U'\x2212'}) {
    EXPECT_EQ(RowOfKey(other), nullptr);
  }
}

}  // namespace
}  // namespace tallyvane
