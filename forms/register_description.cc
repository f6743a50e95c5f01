#include "forms/register_description.h"

#include <cstdint>
#include <string>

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

QString Ascii(const std::string& s) {
  return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

}  // namespace

void RegisterPadding::Scan(QStringView text) {
  *this = RegisterPadding();
  Extend(text);
}

void RegisterPadding::Extend(QStringView text) {
  // Where the padding ended before, it ends now: the loop stops at once.
  for (; end_ < text.size(); ++end_) {
    const QChar c = text[end_];
    if (c == u'0') {
      zeros_ = true;
      after_blanks_ = true;
    } else if (c == u' ') {
      decimal_ok_ = decimal_ok_ && !after_blanks_;
      hex_ok_ = false;
    } else if (c == u'+' || c == u'-') {
      decimal_ok_ = decimal_ok_ && !after_blanks_;
      after_blanks_ = true;
      sign_ = c;
      hex_ok_ = false;
    } else {
      return;
    }
  }
}

QString RegisterPadding::Describe(QStringView text, Base base) const {
  const QStringView tail = text.mid(end_);
  if (tail.size() > kLongestNumber) return QString();
  std::string number;
  if (base == Base::kDecimal) {
    if (!decimal_ok_) return QString();
    if (!sign_.isNull()) number += char(sign_.unicode());
  } else if (!hex_ok_) {
    return QString();
  }
  // The last zero of the padding is a digit where nothing follows it.
  if (tail.isEmpty() && zeros_) number += '0';
  for (const QChar c : tail) {
    if (c.unicode() > 0x7F) return QString();
    number += char(c.unicode());
  }
  std::int32_t value = 0;
  if (!TryReadValue(number, base, value)) return QString();
  const auto bits = static_cast<std::uint32_t>(value);
  return QStringLiteral("符号付き10進: %1\n16進: %2\n符号なし10進: %3\n2進: %4")
      .arg(Ascii(WriteValue(value, Base::kDecimal)),
           Ascii(WriteValue(value, Base::kHexadecimal)), QString::number(bits),
           GroupedBinary(bits));
}

}  // namespace tallyvane
