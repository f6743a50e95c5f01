#include "core/operations.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <limits>

#include "core/table_rows.h"

namespace tallyvane {

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kBits = 32;

constexpr std::uint32_t Bits(std::int32_t v) {
  return static_cast<std::uint32_t>(v);
}
// Two's complement back from a bit pattern (defined since C++20).
constexpr std::int32_t Value(std::uint32_t bits) {
  return static_cast<std::int32_t>(bits);
}

bool Plus(std::int32_t y, std::int32_t x, std::int32_t& r) {
  r = Value(Bits(y) + Bits(x));
  return true;
}
bool Minus(std::int32_t y, std::int32_t x, std::int32_t& r) {
  r = Value(Bits(y) - Bits(x));
  return true;
}
bool Multiply(std::int32_t y, std::int32_t x, std::int32_t& r) {
  r = Value(Bits(y) * Bits(x));  // the low 32 bits of the product
  return true;
}
bool Divide(std::int32_t y, std::int32_t x, std::int32_t& r) {
  if (x == 0) return false;
  if (y == kMin && x == -1) return false;  // 2147483648 does not fit
  r = y / x;                               // truncates toward zero
  return true;
}
bool And(std::int32_t y, std::int32_t x, std::int32_t& r) {
  r = Value(Bits(y) & Bits(x));
  return true;
}
bool Or(std::int32_t y, std::int32_t x, std::int32_t& r) {
  r = Value(Bits(y) | Bits(x));
  return true;
}
bool Xor(std::int32_t y, std::int32_t x, std::int32_t& r) {
  r = Value(Bits(y) ^ Bits(x));
  return true;
}
// An operation on X alone receives X first.
bool Not(std::int32_t x, std::int32_t /*unused*/, std::int32_t& r) {
  r = Value(~Bits(x));
  return true;
}
// A count below 0 has no meaning; 32 and more shift every bit out.
bool ShiftLeft(std::int32_t y, std::int32_t x, std::int32_t& r) {
  if (x < 0) return false;
  r = x >= kBits ? 0 : Value(Bits(y) << x);
  return true;
}
// Arithmetic: the sign bit comes in from the left.
bool ShiftRight(std::int32_t y, std::int32_t x, std::int32_t& r) {
  if (x < 0) return false;
  const bool negative = y < 0;
  if (x >= kBits) {
    r = negative ? -1 : 0;
  } else {
    r = negative ? Value(~(~Bits(y) >> x)) : Value(Bits(y) >> x);
  }
  return true;
}
// With the sign of Y, as the quotient truncates toward zero.
bool Remainder(std::int32_t y, std::int32_t x, std::int32_t& r) {
  if (x == 0) return false;
  r = x == -1 ? 0 : y % x;  // kMin % -1 would trap; every y % -1 is 0
  return true;
}

// Zeros come in from the left; 32 and more shift every bit out.
bool ShiftRightLogical(std::int32_t y, std::int32_t x, std::int32_t& r) {
  if (x < 0) return false;
  r = x >= kBits ? 0 : Value(Bits(y) >> x);
  return true;
}
// Rotations go round by the count modulo 32.
bool RotateLeft(std::int32_t y, std::int32_t x, std::int32_t& r) {
  if (x < 0) return false;
  r = Value(std::rotl(Bits(y), x % kBits));
  return true;
}
bool RotateRight(std::int32_t y, std::int32_t x, std::int32_t& r) {
  if (x < 0) return false;
  r = Value(std::rotr(Bits(y), x % kBits));
  return true;
}
// The 1 bits of X (which an operation on X alone receives first).
bool BitCount(std::int32_t x, std::int32_t /*unused*/, std::int32_t& r) {
  r = std::popcount(Bits(x));
  return true;
}

constexpr std::array kRows{
    OperationRow{Operation::kPlus, '+', true, false, ZeroDivisor::kNotChecked,
                 Plus},
    OperationRow{Operation::kMinus, '-', true, false, ZeroDivisor::kNotChecked,
                 Minus},
    OperationRow{Operation::kMultiply, '*', true, false,
                 ZeroDivisor::kNotChecked, Multiply},
    OperationRow{Operation::kDivide, '/', true, false,
                 ZeroDivisor::kReportedFirst, Divide},
    OperationRow{Operation::kAnd, '&', false, false, ZeroDivisor::kNotChecked,
                 And},
    OperationRow{Operation::kOr, '|', false, false, ZeroDivisor::kNotChecked,
                 Or},
    OperationRow{Operation::kXor, '^', false, false, ZeroDivisor::kNotChecked,
                 Xor},
    OperationRow{Operation::kNot, '~', false, true, ZeroDivisor::kNotChecked,
                 Not},
    OperationRow{Operation::kShiftLeft, '<', false, false,
                 ZeroDivisor::kNotChecked, ShiftLeft},
    OperationRow{Operation::kShiftRight, '>', false, false,
                 ZeroDivisor::kNotChecked, ShiftRight},
    OperationRow{Operation::kRemainder, '%', false, false,
                 ZeroDivisor::kNothing, Remainder},
    OperationRow{Operation::kShiftRightLogical, 'u', false, false,
                 ZeroDivisor::kNotChecked, ShiftRightLogical},
    OperationRow{Operation::kRotateLeft, 'l', false, false,
                 ZeroDivisor::kNotChecked, RotateLeft},
    OperationRow{Operation::kRotateRight, 'r', false, false,
                 ZeroDivisor::kNotChecked, RotateRight},
    OperationRow{Operation::kBitCount, '#', false, true,
                 ZeroDivisor::kNotChecked, BitCount},
};

static_assert(RowsFollowTheEnum(kRows, &OperationRow::operation,
                                static_cast<std::size_t>(Operation::kCount)),
              "RowOf indexes the rows by the enum: one row an operation");

// A key means one operation, in Dec and in Hex alike: none is a digit, and
// a letter is small (RowOfKey folds the case).
constexpr bool KeysAreOwnAndNoDigits() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const char k = kRows[i].key;
    if ((k >= '0' && k <= '9') || (k >= 'a' && k <= 'f') ||
        (k >= 'A' && k <= 'Z')) {
      return false;
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (kRows[j].key == k) return false;
    }
  }
  return true;
}
static_assert(KeysAreOwnAndNoDigits(), "each key runs one operation");

}  // namespace

std::span<const OperationRow> Operations() { return kRows; }

const OperationRow& RowOf(Operation operation) {
  return kRows[static_cast<std::size_t>(operation)];
}

const OperationRow* RowOfKey(char32_t key) {
  if (key >= U'A' && key <= U'Z') key = key - U'A' + U'a';
  const auto* row = std::ranges::find_if(kRows, [key](const OperationRow& r) {
    return static_cast<char32_t>(r.key) == key;
  });
  return row == kRows.end() ? nullptr : row;
}

}  // namespace tallyvane
