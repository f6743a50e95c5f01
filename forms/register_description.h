// What a register display tells beside its text: the value it holds in
// every form a programmer may want, as its tooltip and as what a screen
// reader speaks after its name.
#ifndef TALLYVANE_FORMS_REGISTER_DESCRIPTION_H_
#define TALLYVANE_FORMS_REGISTER_DESCRIPTION_H_

#include <QString>

#include "core/number_text.h"
#include "core/register_text.h"

namespace tallyvane {

// The value of `text` read in `base`, one form per line: signed decimal,
// hexadecimal, unsigned decimal and binary (32 digits in groups of four);
// empty when it does not read. Costs the same at any length of the text.
QString Describe(const RegisterText& text, Base base);

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_REGISTER_DESCRIPTION_H_
