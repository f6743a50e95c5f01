/*
 * Builds the tooltip and the screen reader text of a register from one 32-bit reading of it. When
 * that reading fails, Describe gives at most a notice and the length of a long text. The helpers
 * do the formatting, and SpelledOut serves other speech as well.
 */
#include "forms/register_description.h"

#include <cstdint>
#include <string>

#include "core/calc_core.h"
#include "forms/words.h"

namespace tallyvane {

namespace {

QString GroupedBinary(std::uint32_t bits) {
  QString out;
  // Room for 32 digits and 7 spaces. A space follows bits 28, 24 and so on down to 4, so none
  // trails after bit 0.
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

// "1,000,001": a count grouped by thousands, as the ear takes it best.
QString Grouped(std::size_t count) {
  QString digits = QString::number(count);
  // Working from the right keeps the remaining positions valid: 1000001 has 7 digits, so commas go
  // in at 4, then at 1.
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
    digits.insert(at, QLatin1Char(','));
  }
  return digits;
}

}  // namespace

QString SpelledOut(const QString& hexadecimal) {
  QString spelled;
  spelled.reserve(hexadecimal.size() * 2);
  for (const QChar c : hexadecimal) {
    if (!spelled.isEmpty()) spelled += QLatin1Char(' ');
    spelled += c;
  }
  return spelled;
}

RegisterDescription Describe(const RegisterText& text, Base base,
                             std::size_t laid_out) {
  const QString length = text.size() > laid_out
                             ? Words(words::kLength).arg(Grouped(text.size()))
                             : QString();
  std::int32_t value = 0;
  if (!text.TryRead(base, value)) {
    // "Overflow" is no number at all; any other text that does not read
    // is told that it will give Overflow when used.
    if (text.size() == kOverflowText.size() && text.Whole() == kOverflowText) {
      return {QString(), length};
    }
    const QString does_not_fit = Words(words::kDoesNotFit);
    return {does_not_fit,
            length.isEmpty() ? does_not_fit : does_not_fit + '\n' + length};
  }
  // The same 32 bits read as unsigned: -1 becomes 4294967295.
  const auto bits = static_cast<std::uint32_t>(value);
  const QString decimal = Ascii(WriteValue(value, Base::kDecimal));
  const QString hexadecimal = Ascii(WriteValue(value, Base::kHexadecimal));
  const QString unsigned_line = Words(words::kUnsignedLine).arg(bits);
  QString spoken =
      Words(words::kSignedAndHex).arg(decimal, SpelledOut(hexadecimal));
  if (value < 0) spoken += unsigned_line;
  if (!length.isEmpty()) spoken += QLatin1Char('\n') + length;
  return RegisterDescription{
      Words(words::kSignedAndHex).arg(decimal, hexadecimal) + unsigned_line +
          Words(words::kBinaryLine).arg(GroupedBinary(bits)),
      spoken};
}

}  // namespace tallyvane
