#include "core/number_text.h"

#include <array>

namespace tallyvane {

namespace {

constexpr std::uint8_t kNotHexDigit = 0xFF;

// Digit values by byte, so that reading a hexadecimal text costs one look-up
// per character.
constexpr std::array<std::uint8_t, 256> kHexDigitValues = [] {
  std::array<std::uint8_t, 256> table{};
  table.fill(kNotHexDigit);
  for (int i = 0; i < 10; ++i) table['0' + i] = static_cast<std::uint8_t>(i);
  for (int i = 0; i < 6; ++i) {
    table['A' + i] = static_cast<std::uint8_t>(10 + i);
    table['a' + i] = static_cast<std::uint8_t>(10 + i);
  }
  return table;
}();

constexpr std::uint32_t HexDigitValue(char c) {
  return kHexDigitValues[static_cast<unsigned char>(c)];
}

bool ReadDecimal(std::string_view text, std::int32_t& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == n) return false;  // empty, blanks only, or a sign alone
  while (i + 1 < n && text[i] == '0') ++i;  // leading zeros never count
  // Ten significant digits are the most that can fit; a 64-bit accumulator
  // holds any ten-digit number without overflow.
  if (n - i > 10) return false;
  std::uint64_t magnitude = 0;
  for (; i < n; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
  }
  const std::uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
  if (magnitude > limit) return false;
  // Negate in unsigned arithmetic: -2147483648 has no positive counterpart.
  const std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
  value = static_cast<std::int32_t>(negative ? 0U - bits : bits);
  return true;
}

bool ReadHexadecimal(std::string_view text, std::int32_t& value) {
  if (text.empty()) return false;
  std::uint32_t bits = 0;
  int significant = 0;
  for (const char c : text) {
    const std::uint32_t digit = HexDigitValue(c);
    if (digit == kNotHexDigit) return false;
    if (significant == 0 && digit == 0) continue;
    if (++significant > 8) return false;
    bits = (bits << 4) | digit;
  }
  value = static_cast<std::int32_t>(bits);
  return true;
}

}  // namespace

namespace {

std::string NotAnIntegerMessage(std::string_view text_read) {
  std::string message;
  message.reserve(text_read.size() + 32);
  message += '\'';
  message += text_read;
  message += "' は整数ではありません";
  return message;
}

}  // namespace

ConvertError::ConvertError(std::string_view text_read)
    : std::runtime_error(NotAnIntegerMessage(text_read)) {}

bool TryReadValue(std::string_view text, Base base, std::int32_t& value) {
  return base == Base::kDecimal ? ReadDecimal(text, value)
                                : ReadHexadecimal(text, value);
}

std::int32_t ReadValue(std::string_view text, Base base) {
  std::int32_t value = 0;
  if (TryReadValue(text, base, value)) return value;
  if (base == Base::kHexadecimal) {
    // Hexadecimal texts are read with "$" in front, and the message names
    // the text that was actually read.
    std::string read;
    read.reserve(text.size() + 1);
    read += '$';
    read += text;
    throw ConvertError(read);
  }
  throw ConvertError(text);
}

std::string WriteValue(std::int32_t value, Base base) {
  std::array<char, 12> buffer;
  char* const end = buffer.data() + buffer.size();
  char* p = end;
  if (base == Base::kHexadecimal) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::uint32_t bits = static_cast<std::uint32_t>(value);
    do {
      *--p = kDigits[bits & 0xF];
      bits >>= 4;
    } while (bits != 0);
  } else {
    const bool negative = value < 0;
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (negative) magnitude = 0U - magnitude;
    do {
      *--p = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    if (negative) *--p = '-';
  }
  return std::string(p, end);
}

}  // namespace tallyvane
