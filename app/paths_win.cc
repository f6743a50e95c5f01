/*
 * Takes the rightmost of three searches, so "C:calc.exe" gives 1 and a bare name -1.
 */
#include <algorithm>

#include "app/paths.h"

namespace tallyvane {

qsizetype LastPathSeparator(const QString& path) {
  return std::max({path.lastIndexOf(QLatin1Char('\\')),
                   path.lastIndexOf(QLatin1Char('/')),
                   path.lastIndexOf(QLatin1Char(':'))});
}

}  // namespace tallyvane
