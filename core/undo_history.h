// Undo and redo of the calculator's state.
//
// A step is one key or click that changed the registers, the entry flags or
// the mode. The history keeps the state before each of the last kMaxSteps
// steps, and the states undone since, for redo.
//
// Register texts can be very long (a number typed or pasted without end), and
// typing changes X on every key. So that neither memory nor the time of a key
// grows with the number of steps, the steps share their texts' characters:
// typing appends to what the steps before already share, Backspace keeps it
// and shortens the text, a digit after it adds only itself, and a register
// copied to another shares its text. What the history holds is bounded besides
// by kMaxBytes of text; the oldest steps go first when it would be more.
#ifndef TALLYVANE_CORE_UNDO_HISTORY_H_
#define TALLYVANE_CORE_UNDO_HISTORY_H_

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace tallyvane {

// An immutable text that shares its characters with other texts where it
// can. Copies are cheap.
//
// A text is a chain of pieces: its last piece's characters follow the first
// part of the text before it. Typing appends to the last piece in place
// while no longer text of it is held; typing after Backspace (or after
// Undo) starts a piece of its own with just the new characters, so that no
// key copies the text it extends. A chain that grows long is joined into
// one piece again.
class SharedText {
 public:
  SharedText() = default;
  explicit SharedText(std::string_view text);

  std::size_t size() const { return length_; }
  // The text as one string.
  std::string Joined() const;

  // This text followed by `more`.
  SharedText Appended(std::string_view more) const;
  // The first `length` characters of this text, sharing its pieces.
  SharedText Truncated(std::size_t length) const;

  // Calls `count(id, bytes)` for each piece the text stands on, so that
  // memory shared by several texts can be counted once.
  template <typename Count>
  void ForEachPiece(Count&& count) const;

  friend bool operator==(const SharedText& a, const SharedText& b);

 private:
  struct Piece {
    std::shared_ptr<Piece> before;  // the text these characters follow
    std::size_t start = 0;          // how much of it they follow
    std::size_t depth = 1;          // pieces in the chain, this one too
    std::string chars;
  };

  SharedText(std::shared_ptr<Piece> piece, std::size_t length)
      : piece_(std::move(piece)), length_(length) {}

  std::shared_ptr<Piece> piece_;  // holds the text's last character
  std::size_t length_ = 0;
};

template <typename Count>
void SharedText::ForEachPiece(Count&& count) const {
  for (const Piece* p = piece_.get(); p; p = p->before.get()) {
    count(static_cast<const void*>(p), p->chars.capacity());
  }
}

// Everything a step can change: the four register texts (X, Y, Z, T), the
// three entry flags, the mode index and whether the letter buttons are on.
struct CalcState {
  std::array<SharedText, 4> registers;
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
  static constexpr std::size_t kMaxBytes = std::size_t{32} << 20;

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
  std::size_t UndoSteps() const { return undo_.size(); }
  // The bytes of text that the history and the present hold together.
  std::size_t HeldBytes() const;

 private:
  void Trim();
  // One step from the back of `from` into the present, the present onto
  // the back of `to`.
  const CalcState* Move(std::deque<CalcState>& from, std::deque<CalcState>& to);

  CalcState present_;
  std::deque<CalcState> undo_;  // oldest first
  std::deque<CalcState> redo_;  // next to redo last
};

}  // namespace tallyvane

#endif  // TALLYVANE_CORE_UNDO_HISTORY_H_
