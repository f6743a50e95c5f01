// The text of a register, as the calculator keeps it.
//
// A register holds no number of its own: it is a text, exactly what its
// display shows, and it can be very long (a number typed or pasted without
// end). So that no key costs more on a long text than on a short one, and
// the undo history can keep many versions of one, a register text
//   - shares its characters with the texts it was made from (typing appends
//     to what the texts before already share, Backspace keeps it and only
//     shortens the text, a copy of a register shares all of it);
//   - keeps a leading sign apart from the rest, so that turning the sign
//     round copies nothing;
//   - knows how far it is padding (blanks, a sign and zeros before the
//     significant digits), so that it reads as a number by looking at its
//     last few characters only.
#ifndef TALLYVANE_CORE_REGISTER_TEXT_H_
#define TALLYVANE_CORE_REGISTER_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/number_text.h"

namespace tallyvane {

// An immutable text that shares its characters with other texts where it
// can. Copies are cheap.
//
// A text is a chain of pieces: its last piece's characters follow the first
// part of the text before it. Appending grows the last piece in place while
// no longer text of it is held; appending after a cut (Backspace, or Undo)
// starts a piece of its own with just the new characters, so that nothing
// copies the text it extends. A chain that grows long is joined into one
// piece again.
class SharedText {
 public:
  SharedText() = default;
  explicit SharedText(std::string text);

  std::size_t size() const { return length_; }
  // `count` characters from `from` on (fewer at the end), as one string.
  std::string Part(std::size_t from, std::size_t count) const;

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

// Where a text's padding ends and what it holds: the facts that decide
// whether the text reads as a number, kept as the positions where each first
// became true, so that cutting the text back keeps them exact.
class TextPadding {
 public:
  static constexpr std::size_t kNever = static_cast<std::size_t>(-1);

  // Looks on through `more`, which continues the text at position `at`,
  // while the padding reaches that far.
  void Extend(std::string_view more, std::size_t at);
  // The padding of the text cut to its first `length` characters.
  void Cut(std::size_t length);

  std::size_t End() const { return end_; }
  bool HasZero() const { return first_zero_ != kNever; }
  // Blanks, then at most one sign, then zeros: what a decimal number may
  // have before its digits.
  bool DecimalShape() const { return misplaced_ == kNever; }
  // Zeros alone: what a hexadecimal number may have.
  bool ZerosOnly() const { return first_other_ == kNever; }
  // The one sign a decimal number may have, or '\0'.
  char Sign() const { return sign_at_ == kNever ? '\0' : sign_; }

 private:
  std::size_t end_ = 0;  // the first significant character
  std::size_t first_zero_ = kNever;
  std::size_t sign_at_ = kNever;
  char sign_ = '\0';
  std::size_t first_other_ = kNever;  // a blank or a sign
  std::size_t misplaced_ = kNever;    // a blank or sign after a zero or sign
};

class RegisterText {
 public:
  RegisterText() = default;
  explicit RegisterText(std::string text);
  explicit RegisterText(std::string_view text)
      : RegisterText(std::string(text)) {}
  explicit RegisterText(const char* text) : RegisterText(std::string(text)) {}

  std::size_t size() const { return (sign_ ? 1 : 0) + rest_.size(); }
  bool empty() const { return size() == 0; }
  // The first character, or '\0' for an empty text.
  char Front() const;
  // `count` characters from `from` on (fewer at the end).
  std::string Part(std::size_t from, std::size_t count) const;
  std::string Whole() const { return Part(0, size()); }

  RegisterText Appended(std::string_view more) const;
  RegisterText Truncated(std::size_t length) const;
  // The text with its sign turned round: a leading "-" taken away, a
  // leading "+" made "-", and "-" put in front of any other text.
  RegisterText SignTurned() const;

  // Exactly TryReadValue(Whole(), base), at the cost of a short text.
  bool TryRead(Base base, std::int32_t& value) const;
  // Exactly ReadValue(Whole(), base).
  std::int32_t Read(Base base) const;

  template <typename Count>
  void ForEachPiece(Count&& count) const {
    rest_.ForEachPiece(count);
  }

  friend bool operator==(const RegisterText& a, const RegisterText& b);

 private:
  RegisterText(char sign, SharedText rest, TextPadding padding)
      : sign_(sign), rest_(std::move(rest)), padding_(padding) {}

  char sign_ = '\0';     // a leading "+" or "-", or none
  SharedText rest_;      // the text after it
  TextPadding padding_;  // of rest_
};

}  // namespace tallyvane

#endif  // TALLYVANE_CORE_REGISTER_TEXT_H_
