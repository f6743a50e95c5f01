// A line that a screen reader speaks when it changes, without the keyboard
// focus moving: an accessible notification, which is shown (to assistive
// technology; it takes no room on the screen) each time it has something
// new to say.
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
};

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_CONTROLS_ANNOUNCER_H_
