#include "core/undo_history.h"

#include <unordered_set>

namespace tallyvane {

namespace {

// A chain this long is joined into one piece: Backspace walks back through
// it, and joining once costs what the text's length does.
constexpr std::size_t kMaxDepth = 64;

}  // namespace

SharedText::SharedText(std::string_view text) : length_(text.size()) {
  if (text.empty()) return;
  piece_ = std::make_shared<Piece>();
  piece_->chars.assign(text);
}

std::string SharedText::Joined() const {
  std::string text(length_, '\0');
  std::size_t end = length_;
  for (const Piece* p = piece_.get(); p && end > 0; p = p->before.get()) {
    if (end <= p->start) continue;  // none of this piece's characters
    const std::size_t own = end - p->start;
    text.replace(p->start, own, p->chars, 0, own);
    end = p->start;
  }
  return text;
}

SharedText SharedText::Appended(std::string_view more) const {
  if (more.empty()) return *this;
  if (!piece_) return SharedText(more);
  // At the end of its last piece: nobody holds more of it, so it grows in
  // place, and the texts holding its beginning keep what they hold.
  if (piece_->start + piece_->chars.size() == length_) {
    piece_->chars.append(more);
    return SharedText(piece_, length_ + more.size());
  }
  if (piece_->depth >= kMaxDepth) {
    return SharedText(Joined().append(more));
  }
  auto piece = std::make_shared<Piece>();
  piece->before = piece_;
  piece->start = length_;
  piece->depth = piece_->depth + 1;
  piece->chars.assign(more);
  return SharedText(std::move(piece), length_ + more.size());
}

SharedText SharedText::Truncated(std::size_t length) const {
  if (length >= length_) return *this;
  if (length == 0) return SharedText();
  std::shared_ptr<Piece> piece = piece_;
  // The piece that holds the new last character.
  while (piece->start >= length) piece = piece->before;
  return SharedText(std::move(piece), length);
}

bool operator==(const SharedText& a, const SharedText& b) {
  if (a.length_ != b.length_) return false;
  if (a.piece_ == b.piece_) return true;
  return a.Joined() == b.Joined();
}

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
  return &present_;
}

std::size_t UndoHistory::HeldBytes() const {
  // Each piece counts once, however many texts share it.
  std::unordered_set<const void*> seen;
  std::size_t bytes = 0;
  const auto count = [&](const CalcState& state) {
    for (const SharedText& text : state.registers) {
      text.ForEachPiece([&](const void* piece, std::size_t piece_bytes) {
        if (seen.insert(piece).second) bytes += piece_bytes;
      });
    }
  };
  count(present_);
  for (const CalcState& state : undo_) count(state);
  for (const CalcState& state : redo_) count(state);
  return bytes;
}

void UndoHistory::Trim() {
  while (undo_.size() > kMaxSteps) undo_.pop_front();
  // Counting each shared piece once takes a set; a sum that counts them as
  // often as they are used is an upper bound that needs none, and it is
  // usually enough to show that nothing must go.
  std::size_t bound = 0;
  const auto add = [&bound](const CalcState& state) {
    for (const SharedText& text : state.registers) {
      text.ForEachPiece(
          [&bound](const void*, std::size_t bytes) { bound += bytes; });
    }
  };
  add(present_);
  for (const CalcState& state : undo_) add(state);
  for (const CalcState& state : redo_) add(state);
  if (bound <= kMaxBytes) return;
  while (!undo_.empty() && HeldBytes() > kMaxBytes) undo_.pop_front();
}

}  // namespace tallyvane
