// The RPN calculator: entry state, stack operations, arithmetic, the
// switch between decimal and hexadecimal, and undo.
//
// CalcCore owns the four register texts and the three entry flags, and
// shows every text that changes on its CalcView. Every operation either
// completes or, where a register text does not read, turns into the Overflow
// state (X shows "Overflow" and everything but CLEAR and the mode switch is
// locked). Two places let a ConvertError escape instead, for the window to
// report: the divisor's zero test in DoDiv and the conversion of Y, Z and T in
// ChangeMode. Nothing else escapes.
#ifndef TALLYVANE_CORE_CALC_CORE_H_
#define TALLYVANE_CORE_CALC_CORE_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/calc_view.h"
#include "core/code_number.h"
#include "core/number_text.h"
#include "core/operations.h"
#include "core/register_text.h"
#include "core/undo_history.h"

namespace tallyvane {

// The text X shows in the Overflow state.
inline constexpr std::string_view kOverflowText = "Overflow";

// The base that ENT, X<>Y and the arithmetic use for a mode index: 0 is
// decimal, every other index (1 and also -1) hexadecimal.
constexpr Base BaseOfIndex(int mode_index) {
  return mode_index == 0 ? Base::kDecimal : Base::kHexadecimal;
}

// Whether keyboard letters a-f / A-F are taken: only in "Hex" exactly.
constexpr bool LettersAllowed(int mode_index) { return mode_index == 1; }

// What a step that changed nothing was refused for, for the window to say.
enum class Refusal {
  kNone,
  kLocked,        // the Overflow state locks it
  kZeroDivisor,   // a division or remainder by an X that reads as zero
  kPasteRefused,  // a pasted text that does not read
};

class CalcCore {
 public:
  // `history_bytes`: the undo history's bound on the text it holds.
  explicit CalcCore(CalcView& view,
                    std::size_t history_bytes = UndoHistory::kMaxBytes)
      : view_(view), history_(history_bytes) {}
  CalcCore(const CalcCore&) = delete;
  CalcCore& operator=(const CalcCore&) = delete;

  // The state of a new window: all flags false, X, Y, Z and T "0" (set in
  // that order); nothing to undo. The mode stays as it is: a new core is in
  // "Hex" with the letters on, as a new window shows.
  void Reset();

  // A digit or letter key: starts a new number (lifting the stack unless ENT
  // or CLEAR came just before) or appends to the number being typed.
  // Whether a letter is allowed in the current mode is the caller's business.
  void EnterDigit(std::string_view ch);
  void DoEnt();
  void DoClr();
  // X<>Y.
  void DoChng();

  // An operation of the table: Y and X combined into X with the stack
  // dropped, or X alone replaced, typing over. The result lifts: the next
  // number starts above it, except that a two-operand operation keeps the
  // lift state ENT left. A register that does not read, or a result that
  // does not exist, gives Overflow with nothing dropped; in the Overflow
  // state nothing happens. An X that reads as zero stops a division or
  // remainder before anything changes, and for division an X that does not
  // read escapes as a ConvertError, with nothing changed.
  void Operate(Operation operation);
  void DoPlus() { Operate(Operation::kPlus); }
  void DoMinus() { Operate(Operation::kMinus); }
  void DoMlt() { Operate(Operation::kMultiply); }
  void DoDiv() { Operate(Operation::kDivide); }

  // The mode selector now shows `index` (0 "Dec", 1 "Hex", -1 none): it is
  // the mode from here on, and for 0 and 1 the registers are rewritten for
  // it and the letter buttons set; with none selected the letters keep
  // their state. Throws ConvertError when Y, Z or T does not read in the old
  // base: the new mode stays, the registers before it keep their new texts
  // and the letter buttons stay as they were.
  void ChangeMode(int index);

  // Backspace: removes the last character of the number being typed;
  // removing its only character leaves X "0", not typing, with the next
  // number overwriting it (as after CLEAR). Otherwise nothing happens.
  void Backspace();

  // Paste: `text` (the clipboard's) becomes the number in X as if typed.
  // Blanks, tabs and line breaks at both ends are dropped. A number as code
  // writes it (ReadCodeNumber: a prefix, a suffix or digit separators) is
  // entered as the mode writes its value. Otherwise, after a leading "$" in
  // hexadecimal, the text must read in the base of the current mode and is
  // entered as it stands. Either replaces the number being typed, or starts
  // a new one (with the lift a first digit would make), and typing goes on
  // appending to it. In the Overflow state nothing happens.
  enum class PasteResult { kEntered, kRefused, kLocked };
  PasteResult Paste(std::string text);
  // A paste whose text could not be had (too large, or its owner silent):
  // refused as a text that does not read, or locked in Overflow.
  PasteResult RefusePaste();

  // Change sign (F9). While a decimal number is being typed, its text gains
  // or loses its leading "-" and typing goes on. Otherwise X becomes its
  // 32-bit negation in the base of the mode (-2147483648 and 80000000 stay
  // as they are), a result that the next number lifts, as NOT gives; an X
  // that does not read gives Overflow. In the Overflow state nothing
  // happens.
  void ChangeSign();
  // Bit `bit` (0 the lowest, 31 the sign) of X flipped: a result as NOT
  // gives, the value written as the mode writes it (a number being typed
  // ends, and the next one lifts); an X that does not read gives Overflow.
  // In the Overflow state, or for a bit out of 0..31, nothing happens.
  void FlipBit(int bit);

  // Undo and redo. The window calls EndStep after every key, click or
  // command; a step that changed the registers, the flags or the mode can
  // then be undone, and what Undo took back redone until the next change.
  // The register texts, the flags, the mode index and the letter buttons
  // come back as they were, without a mode switch. Both return false when
  // there is nothing to take back or bring back.
  void EndStep();
  bool Undo();
  bool Redo();
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // The state as it now is becomes the start of the history, with nothing
  // to undo; for the end of the window's creation.
  void ForgetHistory();

  // The text `reg` holds.
  const RegisterText& Text(Register reg) const {
    return texts_[static_cast<int>(reg)];
  }
  // A test seam: the registers X, Y, Z, T hold these texts, shown on the
  // view, whatever they held; nothing else changes.
  void SetTextsForTest(const std::array<std::string, 4>& texts);

  // Why the operations since the last call changed nothing, if one was
  // refused (the last refusal); kNone afterwards.
  Refusal TakeRefusal() { return std::exchange(refusal_, Refusal::kNone); }

  // The mode selector's item: 0 "Dec", 1 "Hex", or -1 for none.
  int ModeIndex() const { return mode_index_; }

  bool OverflowFlag() const { return overflow_; }
  bool InputFlag() const { return input_; }
  bool NoLiftFlag() const { return no_lift_; }

 private:
  // X := compute(X) in the base of the mode, as a finished result.
  // X replaced by compute(X, operand), as NOT replaces it.
  void ReplaceXByResult(Computation compute, std::int32_t operand = 0);
  // X becomes its own canonical text; returns false (X unchanged) when X
  // does not read.
  bool NormalizeX(Base base);
  void EnterOverflow();
  // Whether the Overflow state locks what is asked (noted as the refusal).
  bool Locked();
  void LiftStack();
  void DropStack();
  void Convert(Register reg, Base from, Base to);
  // The one way a register text changes: kept here, shown on the view.
  void Write(Register reg, RegisterText text);
  CalcState Capture() const;
  void Restore(const CalcState& state);
  // Undo and redo: the state the history moved to, if any, comes back.
  bool RestoreIfAny(const CalcState* state);
  // X := text as the start of a new number, or in place of the one being
  // typed.
  void StartNumber(RegisterText text);
  void SetLettersEnabled(bool enabled);
  Base ModeBase() const { return BaseOfIndex(mode_index_); }

  CalcView& view_;
  bool overflow_ = false;
  bool input_ = false;
  bool no_lift_ = false;
  int mode_index_ = 1;
  bool letters_enabled_ = true;
  Refusal refusal_ = Refusal::kNone;
  std::array<RegisterText, 4> texts_;  // X, Y, Z, T
  UndoHistory history_;
};

}  // namespace tallyvane

#endif  // TALLYVANE_CORE_CALC_CORE_H_
