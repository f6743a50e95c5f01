// Colours that stand out: the contrast ratio as the accessibility
// guidelines reckon it, and a colour moved just far enough to reach it.
#ifndef TALLYVANE_PLATFORM_CONTROLS_CONTRAST_H_
#define TALLYVANE_PLATFORM_CONTROLS_CONTRAST_H_

#include <QColor>
#include <span>

namespace tallyvane {

// What a greyed caption and a focus indicator keep against what is around
// them (the guidelines' rule for parts of controls).
inline constexpr double kLeastContrast = 3.0;
// What a caption's colour is given where it has to be moved: a margin over
// the rule, for the thin strokes of small antialiased letters seldom reach
// their colour fully.
inline constexpr double kCaptionContrast = 3.5;

// From 1 (the same luminance) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b);

// `wanted` where it stands at least `least` against each colour of
// `around`; otherwise the first colour that does on the way from `wanted`
// to `toward` and on to black or white (whichever stands out more), so it
// changes no more than it must. Where no colour does, the one that stands
// out the most. An invalid `toward` goes straight to black or white.
QColor StandingOut(const QColor& wanted, const QColor& toward,
                   std::span<const QColor> around,
                   double least = kLeastContrast);

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_CONTROLS_CONTRAST_H_
