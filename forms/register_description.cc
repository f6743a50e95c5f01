#include "forms/register_description.h"

#include <cstdint>

namespace tallyvane {

namespace {

// More significant characters than any 32-bit number has in either base.
constexpr qsizetype kLongestNumber = 11;

QString GroupedBinary(std::uint32_t bits) {
  QString out;
  out.reserve(39);
  for (int i = 31; i >= 0; --i) {
    out += QLatin1Char((bits >> i) & 1U ? '1' : '0');
    if (i % 4 == 0 && i > 0) out += QLatin1Char(' ');
  }
  return out;
}

}  // namespace

QString RegisterDescription(QStringView text, Base base) {
  // Blanks, a sign and leading zeros may pad a number to any length; past
  // them, a long text has too many digits to read, and is not copied.
  qsizetype padding = 0;
  while (padding < text.size() &&
         (text[padding] == u' ' || text[padding] == u'+' ||
          text[padding] == u'-' || text[padding] == u'0')) {
    ++padding;
  }
  if (text.size() - padding > kLongestNumber) return QString();
  std::int32_t value = 0;
  if (!TryReadValue(text.toString().toStdString(), base, value)) {
    return QString();
  }
  const auto bits = static_cast<std::uint32_t>(value);
  const auto ascii = [](const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
  };
  return QStringLiteral("符号付き10進: %1\n16進: %2\n符号なし10進: %3\n2進: %4")
      .arg(ascii(WriteValue(value, Base::kDecimal)),
           ascii(WriteValue(value, Base::kHexadecimal)), QString::number(bits),
           GroupedBinary(bits));
}

}  // namespace tallyvane
