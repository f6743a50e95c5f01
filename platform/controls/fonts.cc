/*
 * Makes the two 12-pixel fonts and fixes one on a whole widget tree. Substitutes are registered
 * under the same family strings the fonts are built with, so a lookup finds them.
 */
#include "platform/controls/fonts.h"

#include <QList>
#include <QStringList>
#include <QWidget>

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
  font.setPixelSize(12);
  font.setStyleHint(hint);
  return font;
}

}  // namespace

void InstallFontSubstitutes() {
  QFont::insertSubstitutions(FormFamily(), FormFontSubstitutes());
  QFont::insertSubstitutions(DisplayFamily(), DisplayFontSubstitutes());
}

void HoldFont(QWidget& root, const QFont& font) {
  const QList<QWidget*> widgets = root.findChildren<QWidget*>();
  // Those set before (the displays) keep theirs.
  QList<QWidget*> own;
  for (QWidget* w : widgets) {
    if (w->testAttribute(Qt::WA_SetFont)) own.append(w);
  }
  root.setFont(font);
  // Setting the font marks these widgets as having their own, so a second call with another font
  // would change only `root`. Widgets added later are not held here.
  for (QWidget* w : widgets) {
    if (!own.contains(w)) w->setFont(font);
  }
}

QFont FormFont() { return PixelFont(FormFamily(), QFont::SansSerif); }

QFont DisplayFont() { return PixelFont(DisplayFamily(), QFont::TypeWriter); }

}  // namespace tallyvane
