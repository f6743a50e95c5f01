#include "platform/controls/fonts.h"

namespace tallyvane {

// Windows has "ＭＳ Ｐゴシック" itself where the Japanese fonts are installed
// (under its English name too); otherwise the Japanese UI faces of later
// Windows versions, then what wine and Debian offer.
QStringList FormFontSubstitutes() {
  return {QStringLiteral("MS PGothic"), QStringLiteral("MS UI Gothic"),
          QStringLiteral("Meiryo UI"),  QStringLiteral("Yu Gothic UI"),
          QStringLiteral("IPAPGothic"), QStringLiteral("Tahoma")};
}

// "FixedSys" is a bitmap face that the toolkit cannot draw at every size;
// Consolas and Courier New are on every Windows, narrow enough for "CLEAR"
// and the displays' texts.
QStringList DisplayFontSubstitutes() {
  return {QStringLiteral("Consolas"), QStringLiteral("Courier New"),
          QStringLiteral("DejaVu Sans Mono")};
}

}  // namespace tallyvane
