// What a register display tells beside its text: the value it holds in
// every form a programmer may want, as its tooltip and as what a screen
// reader speaks after its name.
#ifndef TALLYVANE_FORMS_REGISTER_DESCRIPTION_H_
#define TALLYVANE_FORMS_REGISTER_DESCRIPTION_H_

#include <QString>
#include <QStringView>

#include "core/number_text.h"

namespace tallyvane {

// The value of `text` read in `base` as signed decimal, hexadecimal,
// unsigned decimal and binary (32 digits in groups of four), one per line;
// empty when the text does not read. Costs the same for a text of any
// length that cannot read because it has too many digits.
QString RegisterDescription(QStringView text, Base base);

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_REGISTER_DESCRIPTION_H_
