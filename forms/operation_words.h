// The window's words for what the core tells: each operation of the core's
// table (its menu item, what a screen reader says of its button), and a
// text that does not read. The words themselves stand in words.h.
#ifndef TALLYVANE_FORMS_OPERATION_WORDS_H_
#define TALLYVANE_FORMS_OPERATION_WORDS_H_

#include <string>
#include <string_view>

#include "core/operations.h"

namespace tallyvane {

// UTF-8.
std::string_view WordsOf(Operation operation);

// What the error box says of a text that does not read as an integer:
// "'<text>' は整数ではありません". UTF-8.
std::string NotAnInteger(std::string_view text_read);

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_OPERATION_WORDS_H_
