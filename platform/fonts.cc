/*
 * Builds the two 12-pixel fonts of the interface and registers the families Qt tries when a wanted
 * one is not installed. Both steps take the family name from the same function, so each
 * substitution is filed under the name its font asks for.
 */
#include "platform/fonts.h"

#include <QStringList>

namespace tallyvane {

namespace {

const QString& FormFamily() {
  static const QString family = QStringLiteral("ＭＳ Ｐゴシック");
  return family;
}

const QString& DisplayFamily() {
  static const QString family = QStringLiteral("FixedSys");
  return family;
}

QFont PixelFont(const QString& family, QFont::StyleHint hint) {
  QFont font(family);
  // Pixels, unlike points, do not scale with the screen's logical DPI.
  font.setPixelSize(12);
  font.setStyleHint(hint);
  return font;
}

}  // namespace

void InstallFontSubstitutes() {
  QFont::insertSubstitutions(
      FormFamily(),
      {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
       QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic")});
  QFont::insertSubstitutions(
      DisplayFamily(),
      {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
       QStringLiteral("Noto Sans Mono"), QStringLiteral("Monospace")});
}

QFont FormFont() { return PixelFont(FormFamily(), QFont::SansSerif); }

QFont DisplayFont() { return PixelFont(DisplayFamily(), QFont::TypeWriter); }

}  // namespace tallyvane
