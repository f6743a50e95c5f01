// What a screen reader is told after each step of the calculator: X as it
// shows (spelled in Hex), after the mode's name when the mode changed;
// while a number is typed only a clicked digit, the whole number at its
// end; a refusal's reason instead of a result, and the lock of Overflow
// once in each lock. Each result is said once: a step that changed nothing
// a listener hears says nothing.
#ifndef TALLYVANE_FORMS_STEP_SPEECH_H_
#define TALLYVANE_FORMS_STEP_SPEECH_H_

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/calc_core.h"

class QWidget;

namespace tallyvane {

class Announcer;

class StepSpeech {
 public:
  // The mode's name as the selector shows it, for a mode index 0 or 1.
  using ModeName = std::function<QString(int index)>;

  // Speaks through a notification of its own in `window`.
  StepSpeech(QWidget& window, CalcCore& core, ModeName mode_name);

  // The state as it now is has been heard (the window's start).
  void TakeAsHeard() { heard_ = HeardNow(); }
  // The step entered a digit: `key_echoed` where the screen reader echoes
  // the typed key itself, so that it is not said twice.
  void NoteDigit(std::string_view digit, bool key_echoed);
  // The step asked for the mode in force (F5 in Hex, F6 in Dec): it is
  // said with X, as a mode switch is, though nothing changed.
  void TellTheMode() { tell_mode_ = true; }
  // The step copied `text`: it is confirmed, then said (its beginning,
  // spelled in Hex), since the copy changes nothing else to hear.
  void TellCopied(const QString& text) { copied_ = text; }
  // The step has ended: says what it changed, or why it changed nothing.
  void SpeakResult();
  // Once the window is first active and a screen reader has said the
  // window itself: where the keys start, the mode and X.
  void SayStartSoon();

 private:
  struct Heard {
    int mode = -1;
    std::size_t x_size = 0;
    std::string x;  // its beginning, as much as is said
    std::size_t y_size = 0;
    std::string y;
    bool overflow = false, input = false, no_lift = false;
    bool operator==(const Heard&) const = default;
  };
  Heard HeardNow() const;
  QString Refused();
  // What is said of `now`: X (spelled in Hex), after the mode's name where
  // `with_mode`.
  QString Said(const Heard& now, bool with_mode) const;
  // The confirmation of a copy of `text`.
  QString Copied(const QString& text) const;

  QWidget& window_;
  CalcCore& core_;
  ModeName mode_name_;
  Announcer* announcer_;
  Heard heard_;
  bool typing_ = false;            // the step typed a digit of the number
  bool lock_told_ = false;         // the listener heard that Overflow locks
  bool tell_mode_ = false;         // the step asked for the mode it has
  std::string clicked_digit_;      // which, if it was clicked
  std::optional<QString> copied_;  // what the step copied
};

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_STEP_SPEECH_H_
