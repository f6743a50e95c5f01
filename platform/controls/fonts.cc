/*
 * Builds both fonts from family names kept in one place, so the name a font requests is the one
 * its substitutes are registered under.
 */
#include "platform/controls/fonts.h"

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
  // Pixels rather than points, so that the screen's resolution does not change the size.
  font.setPixelSize(12);
  font.setStyleHint(hint);
  return font;
}

}  // namespace

void InstallFontSubstitutes() {
  QFont::insertSubstitutions(FormFamily(), FormFontSubstitutes());
  QFont::insertSubstitutions(DisplayFamily(), DisplayFontSubstitutes());
}

QFont FormFont() { return PixelFont(FormFamily(), QFont::SansSerif); }

QFont DisplayFont() { return PixelFont(DisplayFamily(), QFont::TypeWriter); }

}  // namespace tallyvane
