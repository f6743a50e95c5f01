// The calculator's operations, one row each: the key that runs it, where
// it sits, and its computation on 32-bit values.
//
// The key filter, the register displays' menu and the core all read the same
// row, so a new operation is its value in the enum, its row here, its words
// in the window's catalogue (forms/words.h), and its line in the key tables
// of the README and the man page. Every
// computation is defined for every pair of values: wrap-around is done on
// unsigned values, and shift counts and the one faulting quotient are
// checked, never trapped.
#ifndef TALLYVANE_CORE_OPERATIONS_H_
#define TALLYVANE_CORE_OPERATIONS_H_

#include <cstdint>
#include <span>

namespace tallyvane {

enum class Operation {
  kPlus,
  kMinus,
  kMultiply,
  kDivide,
  kAnd,
  kOr,
  kXor,
  kNot,
  kShiftLeft,
  kShiftRight,
  kRemainder,
  kShiftRightLogical,
  kRotateLeft,
  kRotateRight,
  kBitCount,
  kCount  // how many there are
};

// What an X that reads as zero does to a two-operand operation.
enum class ZeroDivisor {
  kNotChecked,     // nothing special: the computation takes it
  kReportedFirst,  // the operation does nothing; an X that does not read
                   // escapes as a ConvertError, before anything changes
  kNothing,        // the operation does nothing; an X that does not read is
                   // Overflow, as in every other operation
};

// Y op X (or op X alone); false when the result does not exist, which the
// calculator shows as Overflow. `result` is then unchanged.
using Computation = bool (*)(std::int32_t y, std::int32_t x,
                             std::int32_t& result);

struct OperationRow {
  Operation operation;
  char key;        // the typed character that runs it (a letter in either case)
  bool on_keypad;  // a button of its own, not in the bit menu
  bool x_only;     // takes X alone, not Y and X
  ZeroDivisor zero_divisor;
  Computation compute;
};

// Every operation in the order of the enum: the keypad's four, then the
// bit operations and the remainder in the order their menu lists them.
std::span<const OperationRow> Operations();
const OperationRow& RowOf(Operation operation);
// The row whose key is `key`, if any; a letter matches in either case.
const OperationRow* RowOfKey(char32_t key);

}  // namespace tallyvane

#endif  // TALLYVANE_CORE_OPERATIONS_H_
