// A window stand-in for core tests: the four register texts, the mode index
// and the letter buttons' Enabled flags as last shown, plus a log of
// letter-button changes.
#ifndef TALLYVANE_TESTS_CORE_FAKE_VIEW_H_
#define TALLYVANE_TESTS_CORE_FAKE_VIEW_H_

#include <array>
#include <string>

#include "core/calc_view.h"

namespace tallyvane {

class FakeView : public CalcView {
 public:
  void ShowRegister(Register reg, const RegisterText& text) override {
    shown[static_cast<int>(reg)] = text;
  }
  void ShowModeIndex(int index) override { mode = index; }
  void ShowLetterEnabled(int letter, bool enabled) override {
    letters[letter] = enabled;
    letter_log += static_cast<char>((enabled ? 'A' : 'a') + letter);
  }

  // X, Y, Z, T as the window's displays show them.
  std::array<std::string, 4> regs() const {
    return {shown[0].Whole(), shown[1].Whole(), shown[2].Whole(),
            shown[3].Whole()};
  }

  // "X" .. "T" are the design texts.
  std::array<RegisterText, 4> shown{RegisterText("X"), RegisterText("Y"),
                                    RegisterText("Z"), RegisterText("T")};
  int mode = 1;  // the design state: "Hex"
  std::array<bool, kLetterCount> letters{true, true, true, true, true, true};
  std::string letter_log;
};

}  // namespace tallyvane

#endif  // TALLYVANE_TESTS_CORE_FAKE_VIEW_H_
