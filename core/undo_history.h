// Undo and redo of the calculator's state.
//
// A step is one key or click that changed the registers, the entry flags or
// the mode. The history keeps the state before each of the last kMaxSteps
// steps, and the states undone since, for redo.
//
// Register texts can be very long (a number typed or pasted without end), and
// typing changes X on every key. The steps hold RegisterTexts, which share
// their characters (typing appends to what the steps before already share,
// Backspace and a sign change copy nothing), so neither memory nor the time
// of a key grows with the number of steps. What the history holds apart
// from the present state is bounded besides by kMaxBytes of text (or the
// bound it is made with), room for two numbers of 50 million digits: past that,
// the oldest steps go first, then the farthest to redo, but the one step before
// the present and the one after it always stay, whatever their size.
#ifndef TALLYVANE_CORE_UNDO_HISTORY_H_
#define TALLYVANE_CORE_UNDO_HISTORY_H_

#include <array>
#include <cstddef>
#include <deque>

#include "core/register_text.h"

namespace tallyvane {

// Everything a step can change: the four register texts (X, Y, Z, T), the
// three entry flags, the mode index and whether the letter buttons are on.
struct CalcState {
  std::array<RegisterText, 4> registers;
  bool overflow = false;
  bool input = false;
  bool no_lift = false;
  int mode_index = 1;
  bool letters_enabled = true;

  friend bool operator==(const CalcState&, const CalcState&) = default;
};

class UndoHistory {
 public:
  static constexpr std::size_t kMaxSteps = 100;
  static constexpr std::size_t kMaxBytes = std::size_t{128} << 20;

  explicit UndoHistory(std::size_t max_bytes = kMaxBytes)
      : max_bytes_(max_bytes) {}

  // `now` is the state to start from: nothing to undo or redo.
  void Reset(const CalcState& now);

  // The state after a key or click; a new step when it differs from the
  // state before it, and then nothing is left to redo.
  void Record(const CalcState& now);

  // The state to go back to (or forward to), or nullptr when there is none.
  // The history moves by one step; the state returned is then the present.
  const CalcState* Undo();
  const CalcState* Redo();

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // A test seam: how many steps Undo can take back.
  std::size_t UndoStepsForTest() const { return undo_.size(); }
  // The bytes of text that the history holds apart from the present state
  // (a piece the present shares counts nothing).
  std::size_t HeldBytes() const;

 private:
  void Trim();
  // Calls `visit(piece, bytes)` for each piece of text the steps to undo
  // and to redo stand on, as often as they use it.
  template <typename Visit>
  void ForEachHeldPiece(Visit&& visit) const;
  // One step from the back of `from` into the present, the present onto
  // the back of `to`.
  const CalcState* Move(std::deque<CalcState>& from, std::deque<CalcState>& to);

  std::size_t max_bytes_;
  CalcState present_;
  std::deque<CalcState> undo_;  // oldest first
  std::deque<CalcState> redo_;  // next to redo last
};

}  // namespace tallyvane

#endif  // TALLYVANE_CORE_UNDO_HISTORY_H_
