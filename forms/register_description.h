// What a register display tells beside its text: the value it holds in
// every form a programmer may want, as its tooltip and as what a screen
// reader speaks after its name.
#ifndef TALLYVANE_FORMS_REGISTER_DESCRIPTION_H_
#define TALLYVANE_FORMS_REGISTER_DESCRIPTION_H_

#include <QString>
#include <QStringView>

#include "core/number_text.h"

namespace tallyvane {

// How far a register text is padding (blanks, a sign and zeros before its
// significant digits) and whether that padding may stand in a decimal or a
// hexadecimal number. A text of any length reads only if what follows its
// padding is short, so knowing the padding is knowing whether to read at
// all. Kept beside a display, it follows appends without looking at the
// text again, so that typing costs the same at any length.
class RegisterPadding {
 public:
  // The padding of `text` from scratch.
  void Scan(QStringView text);
  // `text` is the text this was scanned for with more appended.
  void Extend(QStringView text);

  // The value of `text` (the text this describes) read in `base`, one form
  // per line: signed decimal, hexadecimal, unsigned decimal and binary (32
  // digits in groups of four); empty when it does not read.
  QString Describe(QStringView text, Base base) const;

 private:
  qsizetype end_ = 0;       // the first significant character
  bool decimal_ok_ = true;  // blanks, then one sign, then zeros
  bool hex_ok_ = true;      // zeros only
  bool after_blanks_ = false;
  bool zeros_ = false;
  QChar sign_;
};

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_REGISTER_DESCRIPTION_H_
