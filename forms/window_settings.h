// What the calculator window keeps between runs: where its frame is and
// which mode it shows. A plain value: the settings file gives one when the
// program starts and takes one when it ends; the window applies it at its
// creation and gives it back at its destruction.
#ifndef TALLYVANE_FORMS_WINDOW_SETTINGS_H_
#define TALLYVANE_FORMS_WINDOW_SETTINGS_H_

namespace tallyvane {

struct WindowSettings {
  // The outer corner of the frame, as stored: any int (the window brings a
  // place off every screen back into view). The design position by default.
  int left = 205;
  int top = 110;
  // The mode selector's item index as stored: 0 Dec, 1 Hex; the window
  // takes values out of -1..1 as the nearest.
  int mode = 1;
  // False where the window system does not tell a program where its window
  // is (pure Wayland): left and top mean nothing, and the stored place is
  // kept as it is.
  bool position_known = true;

  friend bool operator==(const WindowSettings&,
                         const WindowSettings&) = default;
};

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_WINDOW_SETTINGS_H_
