/*
 * Tells a text's encoding from its first bytes and converts between raw bytes, UTF-16 units and
 * UTF-8 with free functions that share no state. UTF-16 bytes become UTF-8 through Utf16UnitsOf
 * and then Utf8Of; Utf16Of and then BytesOfUtf16 lead back. No conversion strips a byte order
 * mark: read in its own byte order, it passes through as U+FEFF. Malformed input is replaced and
 * not reported, so such text does not survive a round trip.
 */
#include "profile/profile_text.h"

namespace tallyvane {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// The lead byte's high bits give the length, and each later byte carries six bits: U+20AC becomes
// E2 82 AC. There is no range check, so the caller must pass a valid code point.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

std::u16string Utf16UnitsOf(std::string_view bytes, ProfileEncoding encoding) {
  // The low byte's place within each pair; 1 - low is the high byte's. Big-endian FE FF thus reads
  // as 0xFEFF.
  const std::size_t low = encoding == ProfileEncoding::kUtf16Be ? 1 : 0;
  std::u16string units(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    // Without the unsigned casts a byte of 0x80 or more could sign-extend and spoil the other half
    // of the unit.
    units[i] = static_cast<char16_t>(
        static_cast<unsigned char>(bytes[2 * i + low]) |
        (static_cast<unsigned char>(bytes[2 * i + 1 - low]) << 8));
  }
  return units;
}

std::string BytesOfUtf16(std::u16string_view units, ProfileEncoding encoding) {
  const std::size_t low = encoding == ProfileEncoding::kUtf16Be ? 1 : 0;
  std::string bytes(units.size() * 2, '\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    bytes[2 * i + low] = static_cast<char>(units[i] & 0xFF);
    bytes[2 * i + 1 - low] = static_cast<char>(units[i] >> 8);
  }
  return bytes;
}

std::string Utf8Of(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() &&
        units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra
      // step of i then skips the second half.
      c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;  // a lone surrogate
    }
    AppendUtf8(out, c);
  }
  return out;
}

ProfileEncoding EncodingOf(std::string_view content) {
  // substr clamps to the content's length, so empty or one-byte content compares unequal and ends
  // as k8Bit.
  if (content.substr(0, kUtf16LeBom.size()) == kUtf16LeBom) {
    return ProfileEncoding::kUtf16Le;
  }
  if (content.substr(0, kUtf16BeBom.size()) == kUtf16BeBom) {
    return ProfileEncoding::kUtf16Be;
  }
  return ProfileEncoding::k8Bit;
}

std::size_t Utf8BomLength(std::string_view content) {
  return content.substr(0, kUtf8Bom.size()) == kUtf8Bom ? kUtf8Bom.size() : 0;
}

std::u16string Utf16Of(std::string_view utf8) {
  std::u16string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int extra = lead < 0x80    ? 0
                      : lead >= 0xF0 ? 3
                      : lead >= 0xE0 ? 2
                      : lead >= 0xC0 ? 1
                                     : -1;
    char32_t c = extra == 0   ? lead
                 : extra == 1 ? lead & 0x1F
                 : extra == 2 ? lead & 0x0F
                              : lead & 0x07;
    // Checked before the loop reads ahead, so a sequence cut off by the end of the text is never
    // read past it.
    bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < utf8.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
      ok = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!ok) {
      c = 0xFFFD;
      // Only one byte is skipped, so decoding resumes at the very next one: C3 41 gives U+FFFD and
      // then "A".
      i += 1;
    } else {
      i += static_cast<std::size_t>(extra) + 1;
    }
    if (c >= 0x10000 && c < 0x110000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c < 0x110000 ? c : 0xFFFD));
    }
  }
  return out;
}

}  // namespace tallyvane
