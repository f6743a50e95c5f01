#include "app/paths.h"

namespace tallyvane {

// Only "/": a "\" or ":" is an ordinary character of a file name here.
qsizetype LastPathSeparator(const QString& path) {
  return path.lastIndexOf(QLatin1Char('/'));
}

}  // namespace tallyvane
