// What the window calls each operation of the core's table: its menu item
// and what a screen reader says of its button. One row an operation, in
// the order of Operation, checked at compile time.
#ifndef TALLYVANE_FORMS_OPERATION_WORDS_H_
#define TALLYVANE_FORMS_OPERATION_WORDS_H_

#include <string_view>

#include "core/operations.h"

namespace tallyvane {

// UTF-8.
std::string_view WordsOf(Operation operation);

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_OPERATION_WORDS_H_
