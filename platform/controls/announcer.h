// A line that a screen reader speaks when it changes, without the keyboard
// focus moving: an accessible notification, which takes no room on the
// screen. It is shown anew with each line as its name, which is what
// AT-SPI screen readers listen for; UI Automation's are told the line by a
// notification event, as the system's own calculator tells each result.
#ifndef TALLYVANE_PLATFORM_CONTROLS_ANNOUNCER_H_
#define TALLYVANE_PLATFORM_CONTROLS_ANNOUNCER_H_

#include <QString>
#include <QWidget>

namespace tallyvane {

class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  // Has `text` spoken once, shortly after.
  void Announce(const QString& text);

 private:
  // What the system's screen readers need besides the notification's
  // showing with its new name.
  void Raise(const QString& text);
};

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_CONTROLS_ANNOUNCER_H_
