// The clipboard's text for a paste, read with a bound: a paste never takes
// in more than a calculator can use, and never waits long on a program that
// does not answer.
//
// Where the system lets the program read the transfer itself (X11: the
// selection in chunks, with a time limit of its own; Windows: the size of
// the data known before it is copied), a text over the limit is refused
// without being taken in. Elsewhere (pure Wayland), and when the text is the
// program's own, the toolkit's clipboard is read, and a text over the limit
// is refused after it.
#ifndef TALLYVANE_PLATFORM_CLIPBOARD_CLIPBOARD_TEXT_H_
#define TALLYVANE_PLATFORM_CLIPBOARD_CLIPBOARD_TEXT_H_

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace tallyvane {

// The most a paste takes: 64 MiB of text as the clipboard gives it, room
// for a number of 50 million digits, and two such in the undo history.
inline constexpr std::size_t kMaxPasteBytes = std::size_t{64} << 20;

// How long a clipboard owner may stay silent before the paste gives up.
inline constexpr std::chrono::milliseconds kPasteSilence{1000};

struct ClipboardText {
  enum class Result {
    kText,      // `utf8` holds the text (empty when there is none)
    kTooLarge,  // over the limit: nothing was taken in
    kNoAnswer,  // the owner stayed silent past kPasteSilence
  };
  Result result = Result::kText;
  std::string utf8;
};

// The clipboard's text, at most `limit` bytes of it as the clipboard gives
// them.
ClipboardText ReadClipboardText(std::size_t limit = kMaxPasteBytes);

// The system's own reading, where it has one for the clipboard as it is
// now; std::nullopt leaves it to the toolkit. (One per system.)
std::optional<ClipboardText> ReadSystemClipboard(std::size_t limit);

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_CLIPBOARD_CLIPBOARD_TEXT_H_
