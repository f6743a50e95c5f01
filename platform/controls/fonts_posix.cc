#include "platform/controls/fonts.h"

namespace tallyvane {

// What Debian ships: IPA or VL P Gothic for the Japanese proportional face,
// a plain fixed-pitch face for the displays.
QStringList FormFontSubstitutes() {
  return {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
          QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic")};
}

QStringList DisplayFontSubstitutes() {
  return {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
          QStringLiteral("Noto Sans Mono"), QStringLiteral("Monospace")};
}

}  // namespace tallyvane
