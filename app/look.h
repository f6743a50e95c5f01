// How the program presents itself: its name and version, the desktop entry
// it belongs to, its icon, the fonts asked for by name, the buttons' style
// and the toolkit's own texts in Japanese. The program and the widget tests
// set it up the same way.
#ifndef TALLYVANE_APP_LOOK_H_
#define TALLYVANE_APP_LOOK_H_

namespace tallyvane {

// Once the application object exists.
void SetUpApplicationLook();

}  // namespace tallyvane

#endif  // TALLYVANE_APP_LOOK_H_
