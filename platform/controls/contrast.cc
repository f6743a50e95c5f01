/*
 * Reckons how far two colours stand apart in luminance, and searches for one colour that keeps its
 * distance from several others at once. A candidate counts for no more than its lowest ratio to
 * any of them. The search walks from the wanted colour in small mixing steps and remembers the
 * best one met.
 */
#include "platform/controls/contrast.h"

#include <algorithm>
#include <cmath>

namespace tallyvane {

namespace {

double Luminance(const QColor& c) {
  const auto channel = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
         0.0722 * channel(c.blueF());
}

// The contrast `c` keeps against the colour of `around` nearest to it.
double Least(const QColor& c, std::span<const QColor> around) {
  // No ratio exceeds 21, (1 + 0.05) / (0 + 0.05), so an empty `around` yields 21.
  double least = 21;
  for (const QColor& a : around) least = std::min(least, Contrast(c, a));
  return least;
}

QColor Mixed(const QColor& from, const QColor& to, double t) {
  const auto mix = [t](float a, float b) {
    return static_cast<float>(a + (b - a) * t);
  };
  return QColor::fromRgbF(mix(from.redF(), to.redF()),
                          mix(from.greenF(), to.greenF()),
                          mix(from.blueF(), to.blueF()));
}

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor StandingOut(const QColor& wanted, const QColor& toward,
                   std::span<const QColor> around, double least) {
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  const QColor extreme =
      Least(black, around) >= Least(white, around) ? black : white;
  QColor best = wanted;
  double best_least = Least(wanted, around);
  // Twenty steps a leg, each a shade apart.
  constexpr int kSteps = 20;
  // With an invalid `toward` the first leg already ends at the extreme, and the second merely
  // stays there.
  const QColor legs[][2] = {{wanted, toward.isValid() ? toward : extreme},
                            {toward.isValid() ? toward : extreme, extreme}};
  for (const auto& [from, to] : legs) {
    for (int step = 0; step <= kSteps; ++step) {
      if (best_least >= least) return best;
      const QColor c = Mixed(from, to, static_cast<double>(step) / kSteps);
      const double standing = Least(c, around);
      // Contrast may dip on the way, past a surrounding's own luminance; a tie keeps the earlier
      // colour.
      if (standing > best_least) {
        best = c;
        best_least = standing;
      }
    }
  }
  return best;
}

}  // namespace tallyvane
