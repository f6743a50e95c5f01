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

namespace tallyvane {

// Registers the substitutes; call once before the first form is created.
void InstallFontSubstitutes();

QFont FormFont();     // "ＭＳ Ｐゴシック", 12 px
QFont DisplayFont();  // "FixedSys", 12 px

// The look-alikes, first choice first, of the system the program runs on.
QStringList FormFontSubstitutes();
QStringList DisplayFontSubstitutes();

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_CONTROLS_FONTS_H_
