#include "core/code_number.h"

#include <array>
#include <charconv>
#include <cstring>

namespace tallyvane {

namespace {

// The value of `c` as a digit of `radix`, or -1.
int DigitValue(char c, int radix) {
  int d = -1;
  if (c >= '0' && c <= '9') {
    d = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    d = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    d = c - 'A' + 10;
  }
  return d < radix ? d : -1;
}

// The length of the C integer suffix that `text` ends in, 0 for none.
std::size_t SuffixLength(std::string_view text) {
  const auto ends_with = [text](std::string_view tail) {
    return text.size() >= tail.size() &&
           text.substr(text.size() - tail.size()) == tail;
  };
  // Longest first: "ull" before "ll" before "l". The u's case is free; the
  // two l's are of one case, as C has them.
  static constexpr std::array<std::string_view, 22> kSuffixes = {
      "ull", "uLL", "Ull", "ULL", "llu", "LLu", "llU", "LLU", "ul", "uL", "Ul",
      "UL",  "lu",  "Lu",  "lU",  "LU",  "ll",  "LL",  "u",   "U",  "l",  "L"};
  for (const std::string_view suffix : kSuffixes) {
    if (ends_with(suffix)) return suffix.size();
  }
  return 0;
}

}  // namespace

CodeRead ReadCodeNumber(std::string_view text, Base base, std::int32_t& value) {
  std::string_view rest = text;
  bool negative = false;
  bool code = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
    // A hexadecimal register text has no sign: in Hex a signed number is
    // a pattern, negated for "-", as code reads it.
    code = base == Base::kHexadecimal;
  }
  int radix = base == Base::kDecimal ? 10 : 16;
  if (rest.size() >= 2 && rest[0] == '0') {
    const char p = rest[1];
    const int prefixed = p == 'x' || p == 'X'                               ? 16
                         : p == 'o' || p == 'O'                             ? 8
                         : (p == 'b' || p == 'B') && base == Base::kDecimal ? 2
                                                                            : 0;
    if (prefixed != 0) {
      radix = prefixed;
      rest.remove_prefix(2);
      code = true;
    }
  }
  // In hexadecimal a suffix is never a digit: none of u, U, l, L is.
  if (const std::size_t suffix = SuffixLength(rest); suffix != 0) {
    rest.remove_suffix(suffix);
    code = true;
  }
  // memchr, not find_first_of: a pasted number may be tens of megabytes.
  if (std::memchr(rest.data(), '\'', rest.size()) ||
      std::memchr(rest.data(), '_', rest.size())) {
    code = true;
  }
  if (!code) return CodeRead::kNotCode;

  std::uint64_t magnitude = 0;
  bool any_digit = false;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c == '\'' || c == '_') {
      // Only ever between two digits.
      if (i == 0 || i + 1 == rest.size() ||
          DigitValue(rest[i - 1], radix) < 0 ||
          DigitValue(rest[i + 1], radix) < 0) {
        return CodeRead::kRefused;
      }
      continue;
    }
    const int d = DigitValue(c, radix);
    if (d < 0) return CodeRead::kRefused;
    magnitude = magnitude * static_cast<std::uint64_t>(radix) +
                static_cast<std::uint64_t>(d);
    if (magnitude > 0xFFFFFFFFU) return CodeRead::kRefused;
    any_digit = true;
  }
  if (!any_digit) return CodeRead::kRefused;
  const auto bits = static_cast<std::uint32_t>(magnitude);
  value = static_cast<std::int32_t>(negative ? 0U - bits : bits);
  return CodeRead::kRead;
}

std::string WriteCode(std::int32_t value, CodeForm form) {
  const auto bits = static_cast<std::uint32_t>(value);
  switch (form) {
    case CodeForm::kHexadecimal: {
      std::string text = WriteValue(value, Base::kHexadecimal);
      return "0x" + std::string(8 - text.size(), '0') + text;
    }
    case CodeForm::kSigned:
      return WriteValue(value, Base::kDecimal);
    case CodeForm::kUnsigned: {
      std::array<char, 10> digits;
      char* const end =
          std::to_chars(digits.data(), digits.data() + digits.size(), bits).ptr;
      return std::string(digits.data(), end) + 'u';
    }
    case CodeForm::kBinary: {
      std::string text = "0b";
      for (int bit = 31; bit >= 0; --bit) {
        text += ((bits >> bit) & 1U) != 0 ? '1' : '0';
      }
      return text;
    }
  }
  return {};
}

}  // namespace tallyvane
