#include "forms/keypad.h"

#include <QPushButton>
#include <cstddef>
#include <string_view>

#include "core/operations.h"
#include "forms/calc.h"
#include "forms/operation_words.h"
#include "forms/words.h"
#include "ui_calc.h"

namespace tallyvane {

namespace {

// A button of the keypad: what a click on it runs, and what it does in
// words: a digit's, an operation's (with the operation's key), or its own.
struct KeypadRow {
  QPushButton* Ui::RPNCalc::*button;
  // A digit or letter types its caption; every other button runs `click`.
  void (TRPNCalc::*digit)(const QPushButton* sender) = nullptr;
  void (TRPNCalc::*click)() = nullptr;
  std::string_view what = {};               // "%1" the caption, for a digit
  Operation operation = Operation::kCount;  // the one it runs, if any
};

using U = Ui::RPNCalc;
using C = TRPNCalc;
constexpr auto kKeypad = std::to_array<KeypadRow>({
    {.button = &U::Button0, .digit = &C::Button1Click, .what = words::kDigit},
    {.button = &U::Button1, .digit = &C::Button1Click, .what = words::kDigit},
    {.button = &U::Button2, .digit = &C::Button1Click, .what = words::kDigit},
    {.button = &U::Button3, .digit = &C::Button1Click, .what = words::kDigit},
    {.button = &U::Button4, .digit = &C::Button1Click, .what = words::kDigit},
    {.button = &U::Button5, .digit = &C::Button1Click, .what = words::kDigit},
    {.button = &U::Button6, .digit = &C::Button1Click, .what = words::kDigit},
    {.button = &U::Button7, .digit = &C::Button1Click, .what = words::kDigit},
    {.button = &U::Button8, .digit = &C::Button1Click, .what = words::kDigit},
    {.button = &U::Button9, .digit = &C::Button1Click, .what = words::kDigit},
    {.button = &U::ButtonA,
     .digit = &C::ButtonAClick,
     .what = words::kHexDigit},
    {.button = &U::ButtonB,
     .digit = &C::ButtonAClick,
     .what = words::kHexDigit},
    {.button = &U::ButtonC,
     .digit = &C::ButtonAClick,
     .what = words::kHexDigit},
    {.button = &U::ButtonD,
     .digit = &C::ButtonAClick,
     .what = words::kHexDigit},
    {.button = &U::ButtonE,
     .digit = &C::ButtonAClick,
     .what = words::kHexDigit},
    {.button = &U::ButtonF,
     .digit = &C::ButtonAClick,
     .what = words::kHexDigit},
    {.button = &U::ButtonEnt, .click = &C::ButtonEntClick, .what = words::kEnt},
    {.button = &U::ButtonClr,
     .click = &C::ButtonClrClick,
     .what = words::kClear},
    {.button = &U::ButtonPlus,
     .click = &C::ButtonPlusClick,
     .operation = Operation::kPlus},
    {.button = &U::ButtonMinus,
     .click = &C::ButtonMinusClick,
     .operation = Operation::kMinus},
    {.button = &U::ButtonMlt,
     .click = &C::ButtonMltClick,
     .operation = Operation::kMultiply},
    {.button = &U::ButtonDiv,
     .click = &C::ButtonDivClick,
     .operation = Operation::kDivide},
    {.button = &U::ButtonChng,
     .click = &C::ButtonChngClick,
     .what = words::kExchange},
});

// Every button is described by one kind of words. (That it runs one
// handler is checked by clicking every button in the window's tests: with
// UBSan, GCC takes no function's address as a constant it can compare with
// null.) The letters stand A to F in order: LetterButtons takes them so.
constexpr bool RowsAreWhole() {
  for (const KeypadRow& row : kKeypad) {
    if (row.what.empty() == (row.operation == Operation::kCount)) return false;
  }
  return true;
}
static_assert(RowsAreWhole(), "each button its words");

QString Described(const KeypadRow& row, const QPushButton& button) {
  const QString caption = button.text();
  if (row.operation != Operation::kCount) {
    return Words(words::kWithKey)
        .arg(Words(WordsOf(row.operation)),
             QString(QLatin1Char(RowOf(row.operation).key)));
  }
  if (row.digit) {
    return Words(words::kWithKey).arg(Words(row.what).arg(caption), caption);
  }
  return Words(row.what);
}

}  // namespace

std::array<QPushButton*, kLetterCount> LetterButtons(const Ui::RPNCalc& ui) {
  // The rows that type a hexadecimal letter, in the table's order.
  std::array<QPushButton*, kLetterCount> letters{};
  std::size_t found = 0;
  for (const KeypadRow& row : kKeypad) {
    if (row.digit == &TRPNCalc::ButtonAClick && found < letters.size()) {
      letters[found++] = ui.*row.button;
    }
  }
  return letters;
}

void BindKeypad(TRPNCalc& calc, const Ui::RPNCalc& ui) {
  for (const KeypadRow& row : kKeypad) {
    QPushButton* button = ui.*row.button;
    // What it does with its key: said after its caption, and shown as its
    // tooltip, so that the eye learns the key as the ear does.
    const QString described = Described(row, *button);
    button->setAccessibleDescription(described);
    button->setToolTip(described);
    QObject::connect(button, &QPushButton::clicked, &calc,
                     [&calc, &row, button] {
                       calc.RunStep([&] {
                         if (row.digit) {
                           (calc.*row.digit)(button);
                         } else {
                           (calc.*row.click)();
                         }
                       });
                     });
  }
}

}  // namespace tallyvane
