// Where the calculator window keeps its position and number mode between
// runs. The window calls Load at the end of its creation (before it becomes
// topmost) and Save while it is destroyed; errors leaving either end in the
// error box.
#ifndef TALLYVANE_FORMS_WINDOW_SETTINGS_H_
#define TALLYVANE_FORMS_WINDOW_SETTINGS_H_

namespace tallyvane {

class TRPNCalc;

class WindowSettings {
 public:
  virtual ~WindowSettings() = default;
  virtual void Load(TRPNCalc& window) = 0;
  virtual void Save(const TRPNCalc& window) = 0;
};

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_WINDOW_SETTINGS_H_
