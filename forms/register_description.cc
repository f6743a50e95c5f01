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

RegisterDescription Describe(const RegisterText& text, Base base) {
  std::int32_t value = 0;
  if (!text.TryRead(base, value)) return {};
  const auto bits = static_cast<std::uint32_t>(value);
  const QString both = QStringLiteral("符号付き10進: %1\n16進: %2")
                           .arg(Ascii(WriteValue(value, Base::kDecimal)),
                                Ascii(WriteValue(value, Base::kHexadecimal)));
  const QString unsigned_line = QStringLiteral("\n符号なし10進: %1").arg(bits);
  return RegisterDescription{
      both + unsigned_line + QStringLiteral("\n2進: ") + GroupedBinary(bits),
      value < 0 ? both + unsigned_line : both};
}

}  // namespace tallyvane
