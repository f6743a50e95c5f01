// Numbers as program source writes them, for the clipboard: read from a
// paste ("0x1F", "0b1010", "0o17", "1'000'000", "4294967295u", "-0x10")
// and written for copying (0x0000001F, 31, 31u, 0b...).
//
// Such a number stands for a 32-bit pattern, as C reads it into an unsigned
// 32-bit integer: a magnitude of up to 32 bits, negated modulo 2^32 by a
// leading "-". A number without a prefix is read in the base of the mode.
#ifndef TALLYVANE_CORE_CODE_NUMBER_H_
#define TALLYVANE_CORE_CODE_NUMBER_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "core/number_text.h"

namespace tallyvane {

enum class CodeRead {
  kNotCode,  // no prefix, suffix or separator (nor, in hexadecimal, a
             // sign): a plain register text
  kRead,     // `value` holds the number
  kRefused,  // written as code, but not a number that fits 32 bits
};

// Reads `text` (blanks at its ends already gone): an optional "+" or "-",
// an optional prefix "0x"/"0X" (hexadecimal), "0o"/"0O" (octal) or, in
// decimal only, "0b"/"0B" (binary; in hexadecimal those are digits), the
// digits with "'" or "_" only ever between two of them, and an optional
// C integer suffix (u or U, l/L/ll/LL, or both in either order). A prefix,
// a suffix or a separator makes it code, and so in hexadecimal does the
// sign alone (which no hexadecimal register text has). The work
// is bounded by the text's length and stops at the first digit past 32
// bits.
CodeRead ReadCodeNumber(std::string_view text, Base base, std::int32_t& value);

// The forms X can be copied in, each of which ReadCodeNumber reads back in
// decimal.
enum class CodeForm {
  kHexadecimal,  // 0x0000001F: "0x" and 8 digits
  kSigned,       // -1
  kUnsigned,     // 4294967295u
  kBinary,       // "0b" and 32 digits
};
inline constexpr int kCodeFormCount = 4;

std::string WriteCode(std::int32_t value, CodeForm form);

}  // namespace tallyvane

#endif  // TALLYVANE_CORE_CODE_NUMBER_H_
