#include "core/undo_history.h"

#include <unordered_set>

namespace tallyvane {

void UndoHistory::Reset(const CalcState& now) {
  present_ = now;
  undo_.clear();
  redo_.clear();
}

void UndoHistory::Record(const CalcState& now) {
  if (now == present_) return;
  undo_.push_back(std::move(present_));
  present_ = now;
  redo_.clear();
  Trim();
}

const CalcState* UndoHistory::Undo() { return Move(undo_, redo_); }

const CalcState* UndoHistory::Redo() { return Move(redo_, undo_); }

const CalcState* UndoHistory::Move(std::deque<CalcState>& from,
                                   std::deque<CalcState>& to) {
  if (from.empty()) return nullptr;
  to.push_back(std::move(present_));
  present_ = std::move(from.back());
  from.pop_back();
  // What the history holds apart from the present changes as it moves.
  Trim();
  return &present_;
}

namespace {

// Calls `visit(piece, bytes)` for each piece of each text of `states`, as
// often as the texts use it.
template <typename Visit>
void ForEachPiece(const std::deque<CalcState>& states, Visit&& visit) {
  for (const CalcState& state : states) {
    for (const RegisterText& text : state.registers) text.ForEachPiece(visit);
  }
}

}  // namespace

template <typename Visit>
void UndoHistory::ForEachHeldPiece(Visit&& visit) const {
  ForEachPiece(undo_, visit);
  ForEachPiece(redo_, visit);
}

std::size_t UndoHistory::HeldBytes() const {
  // Each piece counts once, however many texts share it, and not at all
  // when the present holds it too.
  std::unordered_set<const void*> seen;
  for (const RegisterText& text : present_.registers) {
    text.ForEachPiece(
        [&seen](const void* piece, std::size_t) { seen.insert(piece); });
  }
  std::size_t bytes = 0;
  ForEachHeldPiece([&](const void* piece, std::size_t piece_bytes) {
    if (seen.insert(piece).second) bytes += piece_bytes;
  });
  return bytes;
}

void UndoHistory::Trim() {
  while (undo_.size() > kMaxSteps) undo_.pop_front();
  // Counting each shared piece once takes a set; a sum that counts them as
  // often as they are used is an upper bound that needs none, and it is
  // usually enough to show that nothing must go.
  std::size_t bound = 0;
  ForEachHeldPiece(
      [&bound](const void*, std::size_t bytes) { bound += bytes; });
  if (bound <= max_bytes_) return;
  // The step just before the present and the one just after it always
  // stay; the oldest go first, then the farthest to redo.
  while (HeldBytes() > max_bytes_) {
    if (undo_.size() > 1) {
      undo_.pop_front();
    } else if (redo_.size() > 1) {
      redo_.pop_front();
    } else {
      break;
    }
  }
}

}  // namespace tallyvane
