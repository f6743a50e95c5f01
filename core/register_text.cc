#include "core/register_text.h"

#include <algorithm>

namespace tallyvane {

namespace {

// A chain this long is joined into one piece: Backspace walks back through
// it, and joining once costs what the text's length does.
constexpr std::size_t kMaxDepth = 64;

// A piece up to this size grows in place; a longer one whose buffer is full
// is followed by a new piece instead, so that a key typed onto a long pasted
// number never copies it into a buffer twice its size.
constexpr std::size_t kGrowInPlace = std::size_t{1} << 20;

// Two texts of `size` characters that share no piece, compared a part at a
// time, so that comparing two long ones copies neither.
template <typename Text>
bool SameParts(const Text& a, const Text& b, std::size_t size) {
  constexpr std::size_t kPart = std::size_t{1} << 16;
  for (std::size_t at = 0; at < size; at += kPart) {
    if (a.Part(at, kPart) != b.Part(at, kPart)) return false;
  }
  return true;
}

// More significant characters than any 32-bit number has in either base: a
// longer rest after the padding never reads.
constexpr std::size_t kLongestNumber = 11;

}  // namespace

SharedText::SharedText(std::string text) : length_(text.size()) {
  if (text.empty()) return;
  piece_ = std::make_shared<Piece>();
  piece_->chars = std::move(text);
}

std::string SharedText::Part(std::size_t from, std::size_t count) const {
  from = std::min(from, length_);
  count = std::min(count, length_ - from);
  std::string text(count, '\0');
  // Each piece's characters run up to where the next piece takes over.
  std::size_t end = from + count;
  for (const Piece* p = piece_.get(); p && end > from; p = p->before.get()) {
    if (end <= p->start) continue;  // none of this piece's characters
    const std::size_t begin = std::max(p->start, from);
    text.replace(begin - from, end - begin, p->chars, begin - p->start,
                 end - begin);
    end = begin;
  }
  return text;
}

SharedText SharedText::Appended(std::string_view more) const {
  if (more.empty()) return *this;
  if (!piece_) return SharedText(std::string(more));
  // At the end of its last piece: nobody holds more of it, so it grows in
  // place, and the texts holding its beginning keep what they hold.
  std::string& chars = piece_->chars;
  if (piece_->start + chars.size() == length_ &&
      (chars.size() < kGrowInPlace ||
       chars.size() + more.size() <= chars.capacity())) {
    chars.append(more);
    return SharedText(piece_, length_ + more.size());
  }
  if (piece_->depth >= kMaxDepth) {
    return SharedText(Part(0, length_).append(more));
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
  return SameParts(a, b, a.length_);
}

void TextPadding::Extend(std::string_view more, std::size_t at) {
  if (at != end_) return;  // the padding ended before
  for (const char c : more) {
    const bool after_blanks = first_zero_ != kNever || sign_at_ != kNever;
    if (c == '0') {
      if (first_zero_ == kNever) first_zero_ = end_;
    } else if (c == ' ' || c == '+' || c == '-') {
      if (first_other_ == kNever) first_other_ = end_;
      if (after_blanks) {
        if (misplaced_ == kNever) misplaced_ = end_;
      } else if (c != ' ') {
        sign_at_ = end_;
        sign_ = c;
      }
    } else {
      return;
    }
    ++end_;
  }
}

void TextPadding::Cut(std::size_t length) {
  if (length >= end_) return;
  end_ = length;
  for (std::size_t* at :
       {&first_zero_, &sign_at_, &first_other_, &misplaced_}) {
    if (*at >= length) *at = kNever;
  }
}

RegisterText::RegisterText(std::string text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    sign_ = text.front();
    text.erase(0, 1);
  }
  padding_.Extend(text, 0);
  rest_ = SharedText(std::move(text));
}

char RegisterText::Front() const {
  if (sign_) return sign_;
  return rest_.size() ? rest_.Part(0, 1).front() : '\0';
}

std::string RegisterText::Part(std::size_t from, std::size_t count) const {
  if (!sign_) return rest_.Part(from, count);
  if (count == 0) return std::string();
  if (from > 0) return rest_.Part(from - 1, count);
  return sign_ + rest_.Part(0, count - 1);
}

RegisterText RegisterText::Appended(std::string_view more) const {
  if (empty()) return RegisterText(more);
  TextPadding padding = padding_;
  padding.Extend(more, rest_.size());
  return RegisterText(sign_, rest_.Appended(more), padding);
}

RegisterText RegisterText::Truncated(std::size_t length) const {
  if (length >= size()) return *this;
  if (length == 0) return RegisterText();
  const std::size_t rest_length = sign_ ? length - 1 : length;
  TextPadding padding = padding_;
  padding.Cut(rest_length);
  return RegisterText(sign_, rest_.Truncated(rest_length), padding);
}

RegisterText RegisterText::SignTurned() const {
  if (sign_ == '-') {
    // What follows the sign may begin with a sign of its own ("--5"): the
    // text without its first character is then split as any text is.
    if (rest_.size() && (rest_.Part(0, 1) == "+" || rest_.Part(0, 1) == "-")) {
      return RegisterText(rest_.Part(0, rest_.size()));
    }
    return RegisterText('\0', rest_, padding_);
  }
  // "+" becomes "-"; a text without a sign all follows the new one.
  return RegisterText('-', rest_, padding_);
}

bool operator==(const RegisterText& a, const RegisterText& b) {
  if (a.size() != b.size()) return false;
  // Texts of one length with rests of one length have a sign alike or none.
  if (a.rest_.size() == b.rest_.size()) {
    return a.sign_ == b.sign_ && a.rest_ == b.rest_;
  }
  return SameParts(a, b, a.size());
}

bool RegisterText::TryRead(Base base, std::int32_t& value) const {
  const std::size_t tail_at = padding_.End();
  const std::size_t tail_length = rest_.size() - tail_at;
  if (tail_length > kLongestNumber) return false;
  std::string number;
  if (base == Base::kDecimal) {
    if (sign_) {
      if (!padding_.ZerosOnly()) return false;
      number += sign_;
    } else {
      if (!padding_.DecimalShape()) return false;
      if (const char sign = padding_.Sign()) number += sign;
    }
  } else if (sign_ || !padding_.ZerosOnly()) {
    return false;
  }
  const std::string tail = rest_.Part(tail_at, tail_length);
  // The last zero of the padding is a digit where nothing follows it.
  if (tail.empty() && padding_.HasZero()) number += '0';
  number += tail;
  return TryReadValue(number, base, value);
}

std::int32_t RegisterText::Read(Base base) const {
  std::int32_t value = 0;
  if (TryRead(base, value)) return value;
  return ReadValue(Whole(), base);  // does not read: the error names it
}

}  // namespace tallyvane
