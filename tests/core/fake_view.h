// A window stand-in for core tests: four register texts, a mode index and
// the letter buttons' Enabled flags, plus a log of letter-button changes.
#ifndef TALLYVANE_TESTS_CORE_FAKE_VIEW_H_
#define TALLYVANE_TESTS_CORE_FAKE_VIEW_H_

#include <array>
#include <string>
#include <string_view>

#include "core/calc_view.h"

namespace tallyvane {

class FakeView : public CalcView {
 public:
  std::string RegisterText(Register reg) const override {
    return regs[static_cast<int>(reg)];
  }
  void SetRegisterText(Register reg, std::string_view text) override {
    regs[static_cast<int>(reg)] = std::string(text);
  }
  int ModeIndex() const override { return mode; }
  void ShowModeIndex(int index) override { mode = index; }
  bool LetterEnabled(int letter) const override { return letters[letter]; }
  void SetLetterEnabled(int letter, bool enabled) override {
    letters[letter] = enabled;
    letter_log += static_cast<char>((enabled ? 'A' : 'a') + letter);
  }

  // X, Y, Z, T as in the window's displays; "X" .. "T" are the design texts.
  std::array<std::string, 4> regs{"X", "Y", "Z", "T"};
  int mode = 1;  // the design state: "Hex"
  std::array<bool, kLetterCount> letters{true, true, true, true, true, true};
  std::string letter_log;
};

}  // namespace tallyvane

#endif  // TALLYVANE_TESTS_CORE_FAKE_VIEW_H_
