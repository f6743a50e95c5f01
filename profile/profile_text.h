// The text of a profile file: which encoding its bytes are in (by the byte
// order mark), and the conversions the profile rules need between UTF-8,
// UTF-16 in either byte order, and the file's bytes.
#ifndef TALLYVANE_PROFILE_PROFILE_TEXT_H_
#define TALLYVANE_PROFILE_PROFILE_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyvane {

// 8-bit (UTF-8 or any ASCII-compatible code page), or UTF-16 throughout.
enum class ProfileEncoding { k8Bit, kUtf16Le, kUtf16Be };

// By the byte order mark at the start: FF FE or FE FF mean UTF-16.
ProfileEncoding EncodingOf(std::string_view content);
// The length of a UTF-8 byte order mark at the start, or 0.
std::size_t Utf8BomLength(std::string_view content);

// UTF-16 bytes to units and back, in the byte order of `encoding` (one of
// the UTF-16 ones). An odd last byte is left out; the caller keeps it.
std::u16string Utf16UnitsOf(std::string_view bytes, ProfileEncoding encoding);
std::string BytesOfUtf16(std::u16string_view units, ProfileEncoding encoding);

// UTF-16 to UTF-8 and back; what is not a character (a lone surrogate, a
// broken sequence) becomes U+FFFD.
std::string Utf8Of(std::u16string_view units);
std::u16string Utf16Of(std::string_view utf8);

}  // namespace tallyvane

#endif  // TALLYVANE_PROFILE_PROFILE_TEXT_H_
