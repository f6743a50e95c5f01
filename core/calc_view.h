// What the calculator core needs of its window, and nothing more.
//
// The window implements this interface; the core calls it. The register texts
// live only in the window's displays: the core reads them from here each time
// it needs them and keeps no copy.
#ifndef TALLYVANE_CORE_CALC_VIEW_H_
#define TALLYVANE_CORE_CALC_VIEW_H_

#include <string>
#include <string_view>

namespace tallyvane {

enum class Register { kX, kY, kZ, kT };

// The six hexadecimal letter buttons, A to F.
constexpr int kLetterCount = 6;

class CalcView {
 public:
  virtual ~CalcView() = default;

  // The text the display of `reg` shows, exactly as it was last set.
  virtual std::string RegisterText(Register reg) const = 0;
  // Shows `text` in the display of `reg`; later reads give back this text.
  virtual void SetRegisterText(Register reg, std::string_view text) = 0;
  // The same as setting the text with `text` appended, or cut to its first
  // `length` characters, or reading its length; a window whose texts can be
  // long does these without copying the whole text.
  virtual void AppendRegisterText(Register reg, std::string_view text) {
    SetRegisterText(reg, RegisterText(reg).append(text));
  }
  virtual void TruncateRegisterText(Register reg, std::size_t length) {
    SetRegisterText(reg, RegisterText(reg).substr(0, length));
  }
  virtual std::size_t RegisterLength(Register reg) const {
    return RegisterText(reg).size();
  }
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
