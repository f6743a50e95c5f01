#include "core/calc_core.h"

#include <string>

namespace tallyvane {

void CalcCore::Reset() {
  input_ = false;
  overflow_ = false;
  no_lift_ = false;
  for (const Register reg :
       {Register::kX, Register::kY, Register::kZ, Register::kT}) {
    Write(reg, "0");
  }
  history_.Reset(Capture());
}

void CalcCore::EnterDigit(std::string_view ch) {
  if (overflow_) return;
  if (input_) {
    Append(Register::kX, ch);
    return;
  }
  StartNumber(ch);
}

void CalcCore::StartNumber(std::string_view text) {
  if (!input_) {
    if (no_lift_) {
      no_lift_ = false;
    } else {
      LiftStack();
    }
  }
  Write(Register::kX, text);
  input_ = true;
}

void CalcCore::Backspace() {
  if (overflow_ || !input_) return;
  const std::size_t length = view_.RegisterLength(Register::kX);
  // A sign left on its own is no number: that is removing the last digit.
  const bool only_sign_left =
      length == 2 && view_.RegisterText(Register::kX).find_first_of("+-") == 0;
  if (length > 1 && !only_sign_left) {
    Truncate(Register::kX, length - 1);
    return;
  }
  Write(Register::kX, "0");
  input_ = false;
  no_lift_ = true;
}

CalcCore::PasteResult CalcCore::Paste(std::string_view text) {
  if (overflow_) return PasteResult::kLocked;
  const auto is_space = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
  };
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  const Base base = BaseOfIndex(view_.ModeIndex());
  if (base == Base::kHexadecimal) {
    if (text.substr(0, 2) == "0x" || text.substr(0, 2) == "0X") {
      text.remove_prefix(2);
    } else if (text.substr(0, 1) == "$") {
      text.remove_prefix(1);
    }
  }
  std::int32_t value = 0;
  if (!TryReadValue(text, base, value)) return PasteResult::kRefused;
  StartNumber(text);
  return PasteResult::kEntered;
}

void CalcCore::DoEnt() {
  if (overflow_) return;
  if (!NormalizeX(BaseOfIndex(view_.ModeIndex()))) {
    EnterOverflow();
    return;
  }
  input_ = false;
  no_lift_ = true;
  LiftStack();
}

void CalcCore::DoClr() {
  Write(Register::kX, "0");
  overflow_ = false;
  input_ = false;
  no_lift_ = true;
}

void CalcCore::DoChng() {
  if (overflow_) return;
  if (!NormalizeX(BaseOfIndex(view_.ModeIndex()))) {
    EnterOverflow();
    return;
  }
  const std::string x = view_.RegisterText(Register::kX);
  const SharedText kept_x = texts_[static_cast<int>(Register::kX)];
  Copy(Register::kY, Register::kX);
  view_.SetRegisterText(Register::kY, x);
  texts_[static_cast<int>(Register::kY)] = kept_x;
}

void CalcCore::Operate(Operation operation) {
  if (overflow_) return;
  const OperationRow& row = RowOf(operation);
  if (row.x_only) {
    ResultOfX(row.compute);
    return;
  }
  const Base base = BaseOfIndex(view_.ModeIndex());
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::int32_t r = 0;
  switch (row.zero_divisor) {
    case ZeroDivisor::kComputes:
      break;
    case ZeroDivisor::kReportedFirst:
      // Read on its own and unguarded: a divisor that does not read leaves
      // this operation as an error, with nothing changed.
      if (ReadValue(view_.RegisterText(Register::kX), base) == 0) return;
      break;
    case ZeroDivisor::kNothing:
      if (TryReadValue(view_.RegisterText(Register::kX), base, b) && b == 0) {
        return;
      }
      break;
  }
  // Y is read before X.
  if (TryReadValue(view_.RegisterText(Register::kY), base, a) &&
      TryReadValue(view_.RegisterText(Register::kX), base, b) &&
      row.compute(a, b, r)) {
    Write(Register::kX, WriteValue(r, base));
    DropStack();
  } else {
    EnterOverflow();
  }
  input_ = false;
}

void CalcCore::ResultOfX(Computation compute) {
  input_ = false;
  const Base base = BaseOfIndex(view_.ModeIndex());
  std::int32_t value = 0;
  std::int32_t result = 0;
  if (!TryReadValue(view_.RegisterText(Register::kX), base, value) ||
      !compute(value, 0, result)) {
    EnterOverflow();
    return;
  }
  Write(Register::kX, WriteValue(result, base));
  no_lift_ = false;
}

void CalcCore::ChangeMode() {
  const int index = view_.ModeIndex();
  if (index != 0 && index != 1) return;
  const bool to_hex = index == 1;
  const Base from = to_hex ? Base::kDecimal : Base::kHexadecimal;
  const Base to = to_hex ? Base::kHexadecimal : Base::kDecimal;

  if (!overflow_) {
    std::int32_t value = 0;
    if (TryReadValue(view_.RegisterText(Register::kX), from, value)) {
      Write(Register::kX, WriteValue(value, to));
    } else {
      EnterOverflow();
    }
  }
  // Y, Z and T only ever hold canonical texts of the mode in force, so these
  // are not guarded: a failure stops here and is reported by the window.
  Convert(Register::kY, from, to);
  Convert(Register::kZ, from, to);
  Convert(Register::kT, from, to);
  for (int letter = 0; letter < kLetterCount; ++letter) {
    view_.SetLetterEnabled(letter, to_hex);
  }
}

bool CalcCore::NormalizeX(Base base) {
  std::int32_t value = 0;
  if (!TryReadValue(view_.RegisterText(Register::kX), base, value)) {
    return false;
  }
  Write(Register::kX, WriteValue(value, base));
  return true;
}

void CalcCore::EnterOverflow() {
  Write(Register::kX, kOverflowText);
  overflow_ = true;
}

void CalcCore::LiftStack() {
  Copy(Register::kZ, Register::kT);
  Copy(Register::kY, Register::kZ);
  Copy(Register::kX, Register::kY);
}

void CalcCore::DropStack() {
  Copy(Register::kZ, Register::kY);
  Copy(Register::kT, Register::kZ);
}

void CalcCore::Convert(Register reg, Base from, Base to) {
  Write(reg, WriteValue(ReadValue(view_.RegisterText(reg), from), to));
}

void CalcCore::ChangeSign() {
  if (overflow_) return;
  const int mode = view_.ModeIndex();
  if (input_ && mode == 0) {
    // The typed text with its sign ("+" or none) turned round.
    const std::string x = view_.RegisterText(Register::kX);
    const bool signed_text =
        !x.empty() && (x.front() == '-' || x.front() == '+');
    std::string turned;
    turned.reserve(x.size() + 1);
    if (!signed_text || x.front() == '+') turned.push_back('-');
    turned.append(x, signed_text ? 1 : 0, std::string::npos);
    Write(Register::kX, turned);
    return;
  }
  // Negation modulo 2^32, where -2147483648 is its own negation.
  ResultOfX([](std::int32_t x, std::int32_t, std::int32_t& negated) {
    negated = static_cast<std::int32_t>(0U - static_cast<std::uint32_t>(x));
    return true;
  });
}

void CalcCore::EndStep() { history_.Record(Capture()); }

// A change that no EndStep has recorded yet is a step of its own first.
bool CalcCore::Undo() {
  EndStep();
  return Return(history_.Undo());
}

bool CalcCore::Redo() {
  EndStep();
  return Return(history_.Redo());
}

bool CalcCore::Return(const CalcState* state) {
  if (!state) return false;
  Restore(*state);
  return true;
}

void CalcCore::ForgetHistory() {
  for (int r = 0; r < 4; ++r) {
    texts_[r] = SharedText(view_.RegisterText(static_cast<Register>(r)));
  }
  history_.Reset(Capture());
}

void CalcCore::Write(Register reg, std::string_view text) {
  view_.SetRegisterText(reg, text);
  texts_[static_cast<int>(reg)] = SharedText(text);
}

void CalcCore::Append(Register reg, std::string_view text) {
  view_.AppendRegisterText(reg, text);
  SharedText& kept = texts_[static_cast<int>(reg)];
  kept = kept.Appended(text);
}

void CalcCore::Truncate(Register reg, std::size_t length) {
  view_.TruncateRegisterText(reg, length);
  SharedText& kept = texts_[static_cast<int>(reg)];
  kept = kept.Truncated(length);
}

void CalcCore::Copy(Register from, Register to) {
  view_.SetRegisterText(to, view_.RegisterText(from));
  texts_[static_cast<int>(to)] = texts_[static_cast<int>(from)];
}

CalcState CalcCore::Capture() const {
  return CalcState{texts_,   overflow_,         input_,
                   no_lift_, view_.ModeIndex(), view_.LetterEnabled(0)};
}

void CalcCore::Restore(const CalcState& state) {
  for (int r = 0; r < 4; ++r) {
    view_.SetRegisterText(static_cast<Register>(r),
                          state.registers[r].Joined());
  }
  texts_ = state.registers;
  overflow_ = state.overflow;
  input_ = state.input;
  no_lift_ = state.no_lift;
  view_.ShowModeIndex(state.mode_index);
  for (int letter = 0; letter < kLetterCount; ++letter) {
    view_.SetLetterEnabled(letter, state.letters_enabled);
  }
}

}  // namespace tallyvane
