#include "forms/operation_words.h"

#include <array>
#include <cstddef>

#include "core/table_rows.h"

namespace tallyvane {

namespace {

struct Words {
  Operation operation;
  std::string_view words;
};

constexpr std::array<Words, static_cast<std::size_t>(Operation::kCount)>
    kWords = {{
        {Operation::kPlus, "加算"},
        {Operation::kMinus, "減算"},
        {Operation::kMultiply, "乗算"},
        {Operation::kDivide, "除算"},
        {Operation::kAnd, "論理積 AND"},
        {Operation::kOr, "論理和 OR"},
        {Operation::kXor, "排他的論理和 XOR"},
        {Operation::kNot, "否定 NOT"},
        {Operation::kShiftLeft, "左シフト"},
        {Operation::kShiftRight, "右シフト"},
        {Operation::kRemainder, "剰余"},
        {Operation::kShiftRightLogical, "論理右シフト"},
        {Operation::kRotateLeft, "左ローテート"},
        {Operation::kRotateRight, "右ローテート"},
        {Operation::kBitCount, "ビット数"},
    }};

static_assert(RowsFollowTheEnum(kWords, &Words::operation,
                                static_cast<std::size_t>(Operation::kCount)),
              "the words of every operation, in the order of the enum");

}  // namespace

std::string_view WordsOf(Operation operation) {
  return kWords[static_cast<std::size_t>(operation)].words;
}

std::string NotAnInteger(std::string_view text_read) {
  std::string message;
  message.reserve(text_read.size() + 32);
  message += '\'';
  message += text_read;
  message += "' は整数ではありません";
  return message;
}

}  // namespace tallyvane
