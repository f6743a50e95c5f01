// The keypad's buttons bound to the window's handlers: each click one step,
// and each button described by what it does and its key, said after its
// caption (a screen reader speaks "-" as nothing and "X<>Y" as "X Y") and
// shown as its tooltip.
#ifndef TALLYVANE_FORMS_KEYPAD_H_
#define TALLYVANE_FORMS_KEYPAD_H_

#include <array>

#include "core/calc_view.h"

class QPushButton;

namespace Ui {
class RPNCalc;
}

namespace tallyvane {

class TRPNCalc;

// The letter buttons A to F, in order.
std::array<QPushButton*, kLetterCount> LetterButtons(const Ui::RPNCalc& ui);

// Connects every button of the keypad to its handler on `calc`, and gives
// each its accessible description and tooltip.
void BindKeypad(TRPNCalc& calc, const Ui::RPNCalc& ui);

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_KEYPAD_H_
