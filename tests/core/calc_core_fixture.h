// The calculator core as its tests drive it: a core on a stand-in window,
// played key by key as the window plays it.
#ifndef TALLYVANE_TESTS_CORE_CALC_CORE_FIXTURE_H_
#define TALLYVANE_TESTS_CORE_CALC_CORE_FIXTURE_H_

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/calc_core.h"
#include "core/code_number.h"
#include "tests/core/fake_view.h"

namespace tallyvane {

using Regs = std::array<std::string, 4>;  // X, Y, Z, T

class CalcCoreTest : public testing::Test {
 protected:
  CalcCoreTest() : CalcCoreTest(UndoHistory::kMaxBytes) {}
  // A core whose undo history holds at most `history_bytes` of text.
  explicit CalcCoreTest(std::size_t history_bytes) : core{view, history_bytes} {
    core.Reset();
  }

  // Plays keys as the window would: "0".."9", "A".."F", "a".."f" are digits;
  // "ENT", "CLR", "XY"; an operation's key ("+", "&", "~", "%", ...); "DEC",
  // "HEX" and "NONE" set the mode index (the first two running the mode switch
  // as a click would); "BS" is Backspace and "V:text" pastes text (counting
  // refusals); "B:n" flips bit n of X; "NEG" is change sign, "UNDO" and "REDO"
  // undo and redo. Each key ends a step, as in the window.
  void Keys(std::initializer_list<const char*> keys) {
    using Command = void (*)(CalcCoreTest&);
    static const std::map<std::string, Command> kCommands = {
        {"UNDO", [](CalcCoreTest& t) { t.core.Undo(); }},
        {"REDO", [](CalcCoreTest& t) { t.core.Redo(); }},
        {"NEG", [](CalcCoreTest& t) { t.core.ChangeSign(); }},
        {"ENT", [](CalcCoreTest& t) { t.core.DoEnt(); }},
        {"CLR", [](CalcCoreTest& t) { t.core.DoClr(); }},
        {"XY", [](CalcCoreTest& t) { t.core.DoChng(); }},
        {"BS", [](CalcCoreTest& t) { t.core.Backspace(); }},
        {"DEC", [](CalcCoreTest& t) { t.SwitchTo(0); }},
        {"HEX", [](CalcCoreTest& t) { t.SwitchTo(1); }},
        {"NONE", [](CalcCoreTest& t) { t.SwitchTo(-1); }},
    };
    for (const std::string key : keys) {
      const OperationRow* operation =
          key.size() == 1 ? RowOfKey(static_cast<unsigned char>(key[0]))
                          : nullptr;
      if (const auto command = kCommands.find(key);
          command != kCommands.end()) {
        command->second(*this);
      } else if (operation) {
        core.Operate(operation->operation);
      } else if (key.rfind("B:", 0) == 0) {
        core.FlipBit(std::stoi(key.substr(2)));
      } else if (key.rfind("V:", 0) == 0) {
        if (core.Paste(key.substr(2)) == CalcCore::PasteResult::kRefused) {
          ++refused;
        }
      } else {
        for (const char c : key) core.EnterDigit(std::string(1, c));
      }
      core.EndStep();
    }
  }

  // Selects the mode index, as a click (or the settings) would.
  void SwitchTo(int mode) { core.ChangeMode(mode); }

  std::string Flags() const {
    std::string f;
    f += core.OverflowFlag() ? 'O' : '-';
    f += core.InputFlag() ? 'I' : '-';
    f += core.NoLiftFlag() ? 'N' : '-';
    return f;
  }

  FakeView view;
  CalcCore core;
  int refused = 0;
};

}  // namespace tallyvane

#endif  // TALLYVANE_TESTS_CORE_CALC_CORE_FIXTURE_H_
