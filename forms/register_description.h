// What a register display tells beside its text: the value it holds in
// every form a programmer may want, as its tooltip and as what a screen
// reader speaks after its name.
#ifndef TALLYVANE_FORMS_REGISTER_DESCRIPTION_H_
#define TALLYVANE_FORMS_REGISTER_DESCRIPTION_H_

#include <QString>

#include "core/number_text.h"
#include "core/register_text.h"

namespace tallyvane {

// The value of a register text, one form per line; both empty when the text
// does not read.
struct RegisterDescription {
  // For the eye (the tooltip): signed decimal, hexadecimal, unsigned
  // decimal and binary (32 digits in groups of four).
  QString written;
  // For the ear (the accessible description): signed decimal and
  // hexadecimal, and unsigned decimal where it differs, short to hear.
  QString spoken;
};

// The description of `text` read in `base`. Costs the same at any length
// of the text.
RegisterDescription Describe(const RegisterText& text, Base base);

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_REGISTER_DESCRIPTION_H_
