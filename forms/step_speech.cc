#include "forms/step_speech.h"

#include <QTimer>
#include <QWidget>
#include <chrono>
#include <utility>

#include "forms/register_description.h"
#include "forms/words.h"
#include "platform/controls/announcer.h"

namespace tallyvane {

namespace {

// How much of a register, or of a copied text, a screen reader is given to
// say: more than the display shows, less than a long number would take to
// hear.
constexpr std::size_t kSpokenLength = 40;

// How long after the window first becomes active the start is said: the
// screen reader says the window and the focused button first.
constexpr std::chrono::milliseconds kStartSaidAfter{300};

}  // namespace

StepSpeech::StepSpeech(QWidget& window, CalcCore& core, ModeName mode_name)
    : window_(window),
      core_(core),
      mode_name_(std::move(mode_name)),
      announcer_(new Announcer(&window)) {}

void StepSpeech::NoteDigit(std::string_view digit, bool key_echoed) {
  // A digit of a number is said alone, the whole number at its end. A
  // screen reader echoes a typed key itself; a clicked one is said here.
  typing_ = core_.InputFlag();
  clicked_digit_ = typing_ && !key_echoed ? std::string(digit) : std::string();
}

StepSpeech::Heard StepSpeech::HeardNow() const {
  const RegisterText& x = core_.Text(Register::kX);
  const RegisterText& y = core_.Text(Register::kY);
  return Heard{core_.ModeIndex(),        x.size(),
               x.Part(0, kSpokenLength), y.size(),
               y.Part(0, kSpokenLength), core_.OverflowFlag(),
               core_.InputFlag(),        core_.NoLiftFlag()};
}

QString StepSpeech::Refused() {
  if (!core_.OverflowFlag()) lock_told_ = false;
  switch (core_.TakeRefusal()) {
    case Refusal::kZeroDivisor:
      return Words(words::kZeroDivisor);
    case Refusal::kPasteRefused:
      return Words(words::kPasteRefused);
    case Refusal::kLocked:
      if (std::exchange(lock_told_, true)) return QString();
      return Words(words::kLocked);
    case Refusal::kNone:
      break;
  }
  return QString();
}

void StepSpeech::SpeakResult() {
  const bool typing = std::exchange(typing_, false);
  const bool tell_mode = std::exchange(tell_mode_, false);
  const std::string clicked_digit = std::exchange(clicked_digit_, {});
  if (const std::optional<QString> copied = std::exchange(copied_, {})) {
    announcer_->Announce(Copied(*copied));
    return;
  }
  // A key or click that was refused changes nothing: it says why instead,
  // and the lock of Overflow once in each lock.
  const QString refused = Refused();
  const Heard now = HeardNow();
  if (now == heard_) {  // nothing new: nothing to say but a refusal
    if (!refused.isEmpty()) {
      announcer_->Announce(refused);
    } else if (tell_mode) {
      announcer_->Announce(Said(now, true));
    }
    return;
  }
  const bool mode_changed = now.mode != heard_.mode;
  heard_ = now;
  if (typing && !mode_changed) {
    if (!clicked_digit.empty()) announcer_->Announce(Words(clicked_digit));
    return;
  }
  announcer_->Announce(Said(now, mode_changed));
}

QString StepSpeech::Copied(const QString& text) const {
  QString said = text.left(static_cast<qsizetype>(kSpokenLength));
  if (BaseOfIndex(core_.ModeIndex()) == Base::kHexadecimal) {
    said = SpelledOut(said);
  }
  return Words(words::kCopied) + QLatin1Char(' ') + said;
}

QString StepSpeech::Said(const Heard& now, bool with_mode) const {
  // A hexadecimal number is spelled, as a code is: "A D D", never "add".
  QString said = Words(now.x);
  if (!now.overflow && BaseOfIndex(now.mode) == Base::kHexadecimal) {
    said = SpelledOut(said);
  }
  if (with_mode && now.mode >= 0) {
    said = mode_name_(now.mode) + QLatin1Char(' ') + said;
  }
  return said;
}

void StepSpeech::SayStartSoon() {
  QTimer::singleShot(kStartSaidAfter, &window_,
                     [this] { announcer_->Announce(Said(heard_, true)); });
}

}  // namespace tallyvane
