#include "core/number_text.h"

#include <array>
#include <charconv>
#include <system_error>

namespace tallyvane {

namespace {

// The digit work is the standard library's; the rules of a register text
// (blanks, a sign, free leading zeros, the range) are kept around it.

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
  // Ten significant digits are the most that can fit; more than 32 bits
  // of them reads as out of range.
  if (n - i > 10) return false;
  std::uint32_t magnitude = 0;
  const char* const end = text.data() + n;
  const auto [stop, error] =
      std::from_chars(text.data() + i, end, magnitude, 10);
  if (error != std::errc() || stop != end) return false;
  if (magnitude > (negative ? 2147483648U : 2147483647U)) return false;
  // Negate in unsigned arithmetic: -2147483648 has no positive counterpart.
  const std::uint32_t bits = magnitude;
  value = static_cast<std::int32_t>(negative ? 0U - bits : bits);
  return true;
}

bool ReadHexadecimal(std::string_view text, std::int32_t& value) {
  if (text.empty()) return false;
  std::size_t i = 0;
  while (i + 1 < text.size() && text[i] == '0') ++i;  // zeros are free
  if (text.size() - i > 8) return false;  // at most 8 significant digits
  std::uint32_t bits = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + i, end, bits, 16);
  if (error != std::errc() || stop != end) return false;
  value = static_cast<std::int32_t>(bits);
  return true;
}

}  // namespace

ConvertError::ConvertError(std::string_view text_read)
    : std::runtime_error(std::string(text_read)) {}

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
  char* const begin = buffer.data();
  char* end = begin;
  if (base == Base::kHexadecimal) {
    end = std::to_chars(begin, begin + buffer.size(),
                        static_cast<std::uint32_t>(value), 16)
              .ptr;
    for (char* p = begin; p != end; ++p) {
      if (*p >= 'a') *p = static_cast<char>(*p - 'a' + 'A');
    }
  } else {
    end = std::to_chars(begin, begin + buffer.size(), value, 10).ptr;
  }
  return std::string(begin, end);
}

}  // namespace tallyvane
