// What a register display tells beside its text: the value it holds in
// every form a programmer may want, as its tooltip and as what a screen
// reader speaks after its name.
#ifndef TALLYVANE_FORMS_REGISTER_DESCRIPTION_H_
#define TALLYVANE_FORMS_REGISTER_DESCRIPTION_H_

#include <QString>
#include <cstddef>

#include "core/number_text.h"
#include "core/register_text.h"

namespace tallyvane {

// The value of a register text, one form per line. A text that does not
// read says so instead ("32 ビットに収まりません", and its length where it is
// long); "Overflow" says nothing.
struct RegisterDescription {
  // For the eye (the tooltip): signed decimal, hexadecimal, unsigned
  // decimal and binary (32 digits in groups of four).
  QString written;
  // For the ear (the accessible description): signed decimal and
  // hexadecimal (spelled, as SpelledOut has it), and unsigned decimal where
  // it differs, short to hear; then, for a text longer than the display
  // lays out, its length ("1,000,001 文字"), which the ear would not learn
  // otherwise.
  QString spoken;
};

// The description of `text` read in `base`, for a display that lays out
// the first `laid_out` characters. Costs the same at any length of the
// text.
RegisterDescription Describe(const RegisterText& text, Base base,
                             std::size_t laid_out);

// A hexadecimal number as a screen reader should say it: one character at
// a time ("A D D", "1 0"), never as a word or a decimal number.
QString SpelledOut(const QString& hexadecimal);

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_REGISTER_DESCRIPTION_H_
