// What the calculator core needs of its window, and nothing more.
//
// The window implements this interface; the core calls it. The core owns the
// register texts, the mode and the letter buttons' state: it shows each here
// as it changes, and the window draws it from there, keeping no copy of its
// own.
#ifndef TALLYVANE_CORE_CALC_VIEW_H_
#define TALLYVANE_CORE_CALC_VIEW_H_

#include "core/register_text.h"

namespace tallyvane {

enum class Register { kX, kY, kZ, kT };

// The six hexadecimal letter buttons, A to F.
constexpr int kLetterCount = 6;

class CalcView {
 public:
  virtual ~CalcView() = default;

  // `reg` now holds `text`: the display shows it from here on.
  virtual void ShowRegister(Register reg, const RegisterText& text) = 0;
  // The mode is now `index`: 0 "Dec", 1 "Hex", or -1 for no item selected.
  // The selector shows it, without running the mode switch again.
  virtual void ShowModeIndex(int index) = 0;
  // The letter button `letter` (0 is A, 5 is F) is now enabled or not.
  virtual void ShowLetterEnabled(int letter, bool enabled) = 0;
};

}  // namespace tallyvane

#endif  // TALLYVANE_CORE_CALC_VIEW_H_
