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

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_KEYS_KEY_PREVIEW_H_
