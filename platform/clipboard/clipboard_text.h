// The clipboard's text for a paste, read with a bound: a paste never takes
// in more than a calculator can use, and never waits long on a program that
// does not answer.
//
// Where the system lets the program read the transfer itself (X11: the
// selection in chunks, with time limits of its own; Windows: the text's
// length found before it is copied), a text over the limit is refused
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

// The most a paste takes: 67,108,864 characters of text, counted as the
// clipboard gives them (bytes of UTF-8 on X11 and from the toolkit, UTF-16
// units on Windows: for the digits of a number, characters alike). Room
// for a number of 50 million digits, and two such in the undo history.
inline constexpr std::size_t kMaxPasteBytes = std::size_t{64} << 20;

// How long a clipboard owner may stay silent before the paste gives up.
inline constexpr std::chrono::milliseconds kPasteSilence{1000};
// How long a paste may take in all, from its start (X11): an owner that
// sends a little at a time holds the window no longer than this.
inline constexpr std::chrono::milliseconds kPasteDeadline{2000};

struct ClipboardText {
  enum class Result {
    kText,      // `utf8` holds the text (empty when there is none)
    kTooLarge,  // over the limit: nothing was taken in
    kNoAnswer,  // the owner stayed silent past kPasteSilence, or the
                // transfer went on past kPasteDeadline
    kNotText,   // the owner answered with something else than the text
                // asked for
  };
  Result result = Result::kText;
  std::string utf8;
};

// The clipboard's text, at most `limit` characters of it as the clipboard
// gives them.
ClipboardText ReadClipboardText(std::size_t limit = kMaxPasteBytes);

// The system's own reading, where it has one for the clipboard as it is
// now; std::nullopt leaves it to the toolkit. (One per system.)
std::optional<ClipboardText> ReadSystemClipboard(std::size_t limit);

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_CLIPBOARD_CLIPBOARD_TEXT_H_
