#include "forms/register_description.h"

#include <cstdint>
#include <string>

namespace tallyvane {

namespace {

QString GroupedBinary(std::uint32_t bits) {
  QString out;
  out.reserve(39);
  for (int i = 31; i >= 0; --i) {
    out += QLatin1Char((bits >> i) & 1U ? '1' : '0');
    if (i % 4 == 0 && i > 0) out += QLatin1Char(' ');
  }
  return out;
}

QString Ascii(const std::string& s) {
  return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

}  // namespace

QString Describe(const RegisterText& text, Base base) {
  std::int32_t value = 0;
  if (!text.TryRead(base, value)) return QString();
  const auto bits = static_cast<std::uint32_t>(value);
  return QStringLiteral("符号付き10進: %1\n16進: %2\n符号なし10進: %3\n2進: %4")
      .arg(Ascii(WriteValue(value, Base::kDecimal)),
           Ascii(WriteValue(value, Base::kHexadecimal)), QString::number(bits),
           GroupedBinary(bits));
}

}  // namespace tallyvane
