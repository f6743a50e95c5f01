// What the calculator core needs of its window, and nothing more.
//
// The window implements this interface; the core calls it. The core owns the
// register texts: it shows each one here as it changes, and the window shows
// it from there, keeping no copy of its own.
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
  // The mode selector's item index at this moment: 0 "Dec", 1 "Hex", or -1
  // when no item is selected.
  virtual int ModeIndex() const = 0;
  // Selects the mode selector's item `index` (or none for -1) without
  // running the mode switch: for undo, which restores the texts as well.
  virtual void ShowModeIndex(int index) = 0;
  // Enables or disables the letter button `letter` (0 is A, 5 is F).
  virtual void SetLetterEnabled(int letter, bool enabled) = 0;
  virtual bool LetterEnabled(int letter) const = 0;
};

}  // namespace tallyvane

#endif  // TALLYVANE_CORE_CALC_VIEW_H_
