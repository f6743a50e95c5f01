// The one place where errors that leave an event handler end.
//
// Every handler of the program runs inside RunHandler. An error escaping it
// abandons the handler at that point (nothing is rolled back) and is shown
// in a modal stop box with the application's title and an OK button; then
// the program goes on.
#ifndef TALLYVANE_PLATFORM_WINDOW_ERROR_BOX_H_
#define TALLYVANE_PLATFORM_WINDOW_ERROR_BOX_H_

#include <QString>
#include <exception>
#include <utility>

class QFontMetrics;

namespace tallyvane {

// The box's text for an error message: a full stop is appended when the
// message's last character sorts above ".".
QString ErrorBoxText(const QString& message);

// What the box shows of `text`: each line that `metrics` make wider than
// `max_width` shortened in the middle, its beginning and its end kept with
// an ellipsis between (a long number has nowhere to wrap).
QString ErrorBoxShownText(const QString& text, const QFontMetrics& metrics,
                          int max_width);

// Shows the modal stop box for `message` (UTF-8), centred on the screen,
// and returns when the user has closed it. Topmost windows of the program
// yield while it is open. Its whole text is its label's accessible name and
// what Ctrl+C copies, also where the box shows it shortened.
void ShowErrorBox(const char* message);

template <typename Handler>
void RunHandler(Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (const std::exception& e) {
    ShowErrorBox(e.what());
  } catch (...) {
    ShowErrorBox("");
  }
}

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_WINDOW_ERROR_BOX_H_
