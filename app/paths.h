// File path conventions of the system the program runs on.
#ifndef TALLYVANE_APP_PATHS_H_
#define TALLYVANE_APP_PATHS_H_

#include <QString>

namespace tallyvane {

// The position of the last character of `path` that separates folder names
// (and, on Windows, the drive), or -1.
qsizetype LastPathSeparator(const QString& path);

}  // namespace tallyvane

#endif  // TALLYVANE_APP_PATHS_H_
