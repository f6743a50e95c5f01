/*
 * Runs an RPN calculator whose four registers are kept as text and read as 32-bit integers only
 * while something is computed. Key commands such as EnterDigit and Operate first ask Locked, then
 * change registers through Write, which stores the text and shows it on the view. Two flags steer
 * number entry: input_ says that X is still being typed, and no_lift_ that the next number
 * overwrites X instead of pushing the stack up. The commands do not record themselves for undo;
 * EndStep takes a snapshot of the whole state, and Undo and Redo put such snapshots back.
 */
#include "core/calc_core.h"

#include <string>
#include <utility>

namespace tallyvane {

void CalcCore::Reset() {
  input_ = false;
  overflow_ = false;
  no_lift_ = false;
  for (const Register reg :
       {Register::kX, Register::kY, Register::kZ, Register::kT}) {
    Write(reg, RegisterText("0"));
  }
  // Comes after the writes, so that the cleared registers are the state undo starts from.
  history_.Reset(Capture());
}

void CalcCore::EnterDigit(std::string_view ch) {
  if (Locked()) return;
  if (input_) {
    Write(Register::kX, Text(Register::kX).Appended(ch));
    return;
  }
  StartNumber(RegisterText(ch));
}

void CalcCore::StartNumber(RegisterText text) {
  if (!input_) {
    // The flag is spent by the first number after it was set. After ENT on 5, X and Y both hold 5;
    // typing 3 gives X 3 and Y 5, where a lift would have left a second 5 in Z.
    if (no_lift_) {
      no_lift_ = false;
    } else {
      LiftStack();
    }
  }
  Write(Register::kX, std::move(text));
  input_ = true;
}

void CalcCore::Backspace() {
  if (Locked() || !input_) return;
  const RegisterText& x = Text(Register::kX);
  const std::size_t length = x.size();
  // A sign left on its own is no number: that is removing the last digit.
  const bool only_sign_left =
      length == 2 && (x.Front() == '+' || x.Front() == '-');
  // "-75" becomes "-7", but "-7" goes on to the reset below rather than leaving "-".
  if (length > 1 && !only_sign_left) {
    Write(Register::kX, x.Truncated(length - 1));
    return;
  }
  Write(Register::kX, RegisterText("0"));
  input_ = false;
  no_lift_ = true;
}

CalcCore::PasteResult CalcCore::Paste(std::string text) {
  if (Locked()) return PasteResult::kLocked;
  // The number is cut out of `text` in place: a long one is never copied.
  const auto is_space = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
  };
  // A view into `text`, so `text` must stay unmodified until the number has been located and
  // checked for code notation.
  std::string_view number = text;
  while (!number.empty() && is_space(number.front())) number.remove_prefix(1);
  while (!number.empty() && is_space(number.back())) number.remove_suffix(1);
  const Base base = ModeBase();
  if (base == Base::kHexadecimal && number.substr(0, 1) == "$") {
    number.remove_prefix(1);
  } else {
    // A number as code writes it shows as the mode writes it.
    std::int32_t value = 0;
    switch (ReadCodeNumber(number, base, value)) {
      case CodeRead::kRead:
        StartNumber(RegisterText(WriteValue(value, base)));
        return PasteResult::kEntered;
      case CodeRead::kRefused:
        refusal_ = Refusal::kPasteRefused;
        return PasteResult::kRefused;
      case CodeRead::kNotCode:
        break;
    }
  }
  // The tail goes first because erasing the front would shift the characters and spoil the
  // offsets. For "  12 " this cuts at 4, and the next erase removes the 2 leading blanks.
  text.erase(static_cast<std::size_t>(number.data() - text.data()) +
             number.size());
  text.erase(0, static_cast<std::size_t>(number.data() - text.data()));
  RegisterText pasted(std::move(text));
  std::int32_t value = 0;
  // The value is discarded: reading is only the test, and X gets the text itself. A refusal comes
  // before StartNumber, so stack and flags are untouched.
  if (!pasted.TryRead(base, value)) {
    refusal_ = Refusal::kPasteRefused;
    return PasteResult::kRefused;
  }
  StartNumber(std::move(pasted));
  return PasteResult::kEntered;
}

CalcCore::PasteResult CalcCore::RefusePaste() {
  if (Locked()) return PasteResult::kLocked;
  refusal_ = Refusal::kPasteRefused;
  return PasteResult::kRefused;
}

void CalcCore::DoEnt() {
  if (Locked()) return;
  // Done before the lift, so that Y receives a canonical text, which the unguarded conversions in
  // ChangeMode count on.
  if (!NormalizeX(ModeBase())) {
    EnterOverflow();
    return;
  }
  input_ = false;
  no_lift_ = true;
  LiftStack();
}

// Does not ask Locked, since this is a way out of Overflow. Y, Z and T keep their texts.
void CalcCore::DoClr() {
  Write(Register::kX, RegisterText("0"));
  overflow_ = false;
  input_ = false;
  no_lift_ = true;
}

void CalcCore::DoChng() {
  if (Locked()) return;
  if (!NormalizeX(ModeBase())) {
    EnterOverflow();
    return;
  }
  // A copy, not a reference: the next line overwrites X, and Y would otherwise get its own text
  // back.
  const RegisterText x = Text(Register::kX);
  Write(Register::kX, Text(Register::kY));
  Write(Register::kY, x);
}

void CalcCore::Operate(Operation operation) {
  if (Locked()) return;
  const OperationRow& row = RowOf(operation);
  if (row.x_only) {
    ReplaceXByResult(row.compute);
    return;
  }
  const Base base = ModeBase();
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::int32_t r = 0;
  switch (row.zero_divisor) {
    case ZeroDivisor::kNotChecked:
      break;
    case ZeroDivisor::kReportedFirst:
      // Read on its own and unguarded: a divisor that does not read leaves
      // this operation as an error, with nothing changed.
      if (Text(Register::kX).Read(base) == 0) {
        refusal_ = Refusal::kZeroDivisor;
        return;
      }
      break;
    case ZeroDivisor::kNothing:
      // An X that does not read passes this test and ends in Overflow at the shared read below.
      if (Text(Register::kX).TryRead(base, b) && b == 0) {
        refusal_ = Refusal::kZeroDivisor;
        return;
      }
      break;
  }
  // Y is read before X.
  if (Text(Register::kY).TryRead(base, a) &&
      Text(Register::kX).TryRead(base, b) && row.compute(a, b, r)) {
    Write(Register::kX, RegisterText(WriteValue(r, base)));
    DropStack();
  } else {
    EnterOverflow();
  }
  input_ = false;
}

void CalcCore::ReplaceXByResult(Computation compute, std::int32_t operand) {
  // Cleared before anything can fail, so typing ends even when the result is Overflow.
  input_ = false;
  const Base base = ModeBase();
  std::int32_t value = 0;
  std::int32_t result = 0;
  if (!Text(Register::kX).TryRead(base, value) ||
      !compute(value, operand, result)) {
    EnterOverflow();
    return;
  }
  Write(Register::kX, RegisterText(WriteValue(result, base)));
  no_lift_ = false;
}

void CalcCore::FlipBit(int bit) {
  // Locked is asked first, so a locked state is noted as the refusal even for a bit out of range.
  // The range check also keeps the shift below defined.
  if (Locked() || bit < 0 || bit > 31) return;
  ReplaceXByResult(
      [](std::int32_t x, std::int32_t n, std::int32_t& flipped) {
        // Unsigned, so that bit 31 can be shifted and flipped too. X 5 with bit 1 gives 7.
        flipped = static_cast<std::int32_t>(static_cast<std::uint32_t>(x) ^
                                            (std::uint32_t{1} << n));
        return true;
      },
      bit);
}

void CalcCore::ChangeMode(int index) {
  // The texts are read in the new base from here on, converted or not.
  mode_index_ = index;
  view_.ShowModeIndex(index);
  if (index != 0 && index != 1) return;
  const bool to_hex = index == 1;
  // The old base is inferred from the new index, not from the mode before: with index 1, a text
  // "10" is read as decimal ten whatever was in force.
  const Base from = to_hex ? Base::kDecimal : Base::kHexadecimal;
  const Base to = to_hex ? Base::kHexadecimal : Base::kDecimal;

  // In Overflow X holds a word, not a number, so it stays while the other three are still
  // converted. input_ is not touched, so typing can go on in the converted text.
  if (!overflow_) {
    std::int32_t value = 0;
    if (Text(Register::kX).TryRead(from, value)) {
      Write(Register::kX, RegisterText(WriteValue(value, to)));
    } else {
      EnterOverflow();
    }
  }
  // Y, Z and T only ever hold canonical texts of the mode in force, so these
  // are not guarded: a failure stops here and is reported by the window.
  Convert(Register::kY, from, to);
  Convert(Register::kZ, from, to);
  Convert(Register::kT, from, to);
  SetLettersEnabled(to_hex);
}

void CalcCore::SetLettersEnabled(bool enabled) {
  letters_enabled_ = enabled;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    view_.ShowLetterEnabled(letter, enabled);
  }
}

bool CalcCore::NormalizeX(Base base) {
  std::int32_t value = 0;
  if (!Text(Register::kX).TryRead(base, value)) return false;
  Write(Register::kX, RegisterText(WriteValue(value, base)));
  return true;
}

// Not a plain query: asking while locked also records the refusal that TakeRefusal hands out.
bool CalcCore::Locked() {
  if (overflow_) refusal_ = Refusal::kLocked;
  return overflow_;
}

void CalcCore::EnterOverflow() {
  Write(Register::kX, RegisterText(kOverflowText));
  overflow_ = true;
}

// Runs from the top down, so each text is copied before it is overwritten. X 1, Y 2, Z 3, T 4
// become X 1, Y 1, Z 2, T 3; the 4 is lost.
void CalcCore::LiftStack() {
  Write(Register::kT, Text(Register::kZ));
  Write(Register::kZ, Text(Register::kY));
  Write(Register::kY, Text(Register::kX));
}

// T is left as it is and so repeats: Y 1, Z 2, T 3 become Y 2, Z 3, T 3. The caller has already
// put the result in X.
void CalcCore::DropStack() {
  Write(Register::kY, Text(Register::kZ));
  Write(Register::kZ, Text(Register::kT));
}

void CalcCore::Convert(Register reg, Base from, Base to) {
  // Read can throw, and does so before Write runs, so a failing register keeps its old text.
  Write(reg, RegisterText(WriteValue(Text(reg).Read(from), to)));
}

void CalcCore::ChangeSign() {
  if (Locked()) return;
  if (input_ && mode_index_ == 0) {
    // The typed text with its sign ("+" or none) turned round.
    Write(Register::kX, Text(Register::kX).SignTurned());
    return;
  }
  // Negation modulo 2^32, where -2147483648 is its own negation.
  ReplaceXByResult([](std::int32_t x, std::int32_t, std::int32_t& negated) {
    // Subtracting as unsigned wraps, where negating the lowest signed value would overflow.
    negated = static_cast<std::int32_t>(0U - static_cast<std::uint32_t>(x));
    return true;
  });
}

void CalcCore::EndStep() { history_.Record(Capture()); }

// A change that no EndStep has recorded yet is a step of its own first.
bool CalcCore::Undo() {
  EndStep();
  return RestoreIfAny(history_.Undo());
}

bool CalcCore::Redo() {
  EndStep();
  return RestoreIfAny(history_.Redo());
}

bool CalcCore::RestoreIfAny(const CalcState* state) {
  if (!state) return false;
  // Restoring does not record anything, so the history's position stays where Undo or Redo moved
  // it.
  Restore(*state);
  return true;
}

void CalcCore::ForgetHistory() { history_.Reset(Capture()); }

void CalcCore::SetTextsForTest(const std::array<std::string, 4>& texts) {
  for (int r = 0; r < 4; ++r) {
    Write(static_cast<Register>(r), RegisterText(texts[r]));
  }
}

// `text` is taken by value, so passing another register's text copies it and leaves that register
// intact.
void CalcCore::Write(Register reg, RegisterText text) {
  RegisterText& kept = texts_[static_cast<int>(reg)];
  kept = std::move(text);
  view_.ShowRegister(reg, kept);
}

CalcState CalcCore::Capture() const {
  // The order must match the members of CalcState. A pending refusal is not part of the snapshot,
  // so undo does not bring one back.
  return CalcState{texts_,   overflow_,   input_,
                   no_lift_, mode_index_, letters_enabled_};
}

void CalcCore::Restore(const CalcState& state) {
  for (int r = 0; r < 4; ++r) {
    // Written back as saved, without ChangeMode: these texts are already in the base of the saved
    // mode, and converting them would alter them.
    Write(static_cast<Register>(r), state.registers[r]);
  }
  overflow_ = state.overflow;
  input_ = state.input;
  no_lift_ = state.no_lift;
  mode_index_ = state.mode_index;
  view_.ShowModeIndex(mode_index_);
  SetLettersEnabled(state.letters_enabled);
}

}  // namespace tallyvane
