// Key preview: a window sees every character typed into it before the
// focused control does, and may consume it.
//
// Only typed characters count: no Ctrl, Alt or Meta chords, which belong to
// menus and shortcuts, but whatever Ctrl and Alt together type (AltGr on
// Windows); WindowKeys sees to it that only keys on
// their way into the window itself come here, not those of a menu or a
// modal box.
#ifndef TALLYVANE_PLATFORM_KEYS_KEY_PREVIEW_H_
#define TALLYVANE_PLATFORM_KEYS_KEY_PREVIEW_H_

#include <QChar>
#include <optional>

class QKeyEvent;

namespace tallyvane {

// The character a key press types, if it is one the preview sees.
std::optional<QChar> TypedCharacter(const QKeyEvent& key);

// Dead keys typed into controls that take no text. The toolkit leaves a
// dead key to an input method, which buttons never get, so on X11 "^" on a
// German keyboard would type nothing at all. As the system's own compose
// step does: a dead key, then Space or the same dead key again, types the
// accent on its own ("^", "~"). A dead key followed by anything else types
// nothing of its own, and that key goes its way.
class DeadKeys {
 public:
  // For each key press on its way into the window: the character that
  // this key completes, if any; the key press itself is then part of it.
  std::optional<QChar> Compose(const QKeyEvent& key);

 private:
  int pending_key_ = 0;  // the dead key waiting for its second key
};

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_KEYS_KEY_PREVIEW_H_
