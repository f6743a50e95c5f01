// Reading and writing of register texts.
//
// A register holds no number of its own: it is a text, exactly what its
// display shows. These functions (with RegisterText::TryRead, which reads a
// text by them) are the only way the calculator turns a text into a 32-bit
// value and back, so the same text always means the same number in a given
// base. Numbers as program source writes them, for the clipboard, are
// code_number.h's.
#ifndef TALLYVANE_CORE_NUMBER_TEXT_H_
#define TALLYVANE_CORE_NUMBER_TEXT_H_

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tallyvane {

enum class Base { kDecimal, kHexadecimal };

// Raised when a register text does not read. It carries the text as it was
// read (with "$" in front when read as hexadecimal), which the window puts
// in its own words for the user.
class ConvertError : public std::runtime_error {
 public:
  explicit ConvertError(std::string_view text_read);
  std::string_view TextRead() const { return what(); }
};

// Reads `text` in `base`, or throws ConvertError; a text that does not read
// fails as a whole.
// Decimal: leading spaces, one optional sign, then one or more digits to the
// end, within -2147483648..2147483647.
// Hexadecimal: one or more of 0-9, A-F, a-f and nothing else; leading zeros
// are free, at most 8 significant digits, taken as a two's complement pattern.
std::int32_t ReadValue(std::string_view text, Base base);

// Same as ReadValue, but reports failure by returning false instead of
// throwing; for hot paths and for callers that only need to know.
bool TryReadValue(std::string_view text, Base base, std::int32_t& value);

// The canonical text of `value`: signed decimal without "+" or leading zeros,
// or the unsigned 32-bit pattern in upper-case hexadecimal without prefix.
std::string WriteValue(std::int32_t value, Base base);

}  // namespace tallyvane

#endif  // TALLYVANE_CORE_NUMBER_TEXT_H_
