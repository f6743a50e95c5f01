// The register displays' context menus: the text box's own menu (Copy,
// Select All) with the window's commands placed in it as their rows say,
// made anew each time a menu opens, and the submenus that X's menu holds.
#ifndef TALLYVANE_FORMS_REGISTER_MENUS_H_
#define TALLYVANE_FORMS_REGISTER_MENUS_H_

#include <QString>

#include "core/calc_view.h"

class QMenu;

namespace tallyvane {

class RegisterDisplay;
class TRPNCalc;

// What a copy takes: the selection in `display` (when there is one), as a
// read-only text box copies it; otherwise the whole text of `whole`.
QString SelectionOr(const RegisterDisplay* display,
                    const RegisterDisplay& whole);

// Adds the window's commands to `menu`, the text box's own menu of the
// display of `reg`. Each menu gets items of its own: an item that a
// closed menu held is, to a screen reader, still that menu's, and not said
// again in the next.
void AddRegisterCommands(TRPNCalc& calc, Register reg, QMenu& menu);

// X's value in the forms program source writes, one item a form, each
// copying what it shows; also while X is being typed.
void FillCopyForms(TRPNCalc& calc, QMenu& menu);

// One item for every operation off the keypad, with its key, greyed out
// during Overflow.
void FillBitOperations(TRPNCalc& calc, QMenu& menu);

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_REGISTER_MENUS_H_
