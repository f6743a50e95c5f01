// The two fonts the forms ask for by name, and what stands in for them.
//
// The window asks for "ＭＳ Ｐゴシック" (a proportional Japanese Gothic face)
// and the displays for "FixedSys" (a fixed-pitch face), both 12 pixels high.
// Where those are not installed, the first installed face of a list of
// look-alikes is used instead.
#ifndef TALLYVANE_PLATFORM_CONTROLS_FONTS_H_
#define TALLYVANE_PLATFORM_CONTROLS_FONTS_H_

#include <QFont>
#include <QStringList>

class QWidget;

namespace tallyvane {

// Registers the substitutes; call once before the first form is created.
void InstallFontSubstitutes();

QFont FormFont();     // "ＭＳ Ｐゴシック", 12 px
QFont DisplayFont();  // "FixedSys", 12 px

// `root` and each of its widgets in `font`, but those with a font of their
// own (the displays'), each given it as its own: a platform theme that sets
// the application's font after the window is made (qt6ct sets its own) then
// changes none of them, so the fixed layout keeps the face it was made for.
void HoldFont(QWidget& root, const QFont& font);

// The look-alikes, first choice first, of the system the program runs on.
QStringList FormFontSubstitutes();
QStringList DisplayFontSubstitutes();

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_CONTROLS_FONTS_H_
