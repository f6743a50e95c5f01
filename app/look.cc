#include "app/look.h"

#include <QApplication>
#include <QIcon>

#include "platform/controls/control_style.h"
#include "platform/controls/fonts.h"
#include "platform/controls/translations.h"

namespace tallyvane {

void SetUpApplicationLook() {
  QApplication::setApplicationName(QStringLiteral("Tallyvane"));
  QApplication::setApplicationVersion(QStringLiteral(TALLYVANE_VERSION));
  // Lets docks and Wayland match the window to its desktop entry and icon.
  QGuiApplication::setDesktopFileName(
      QStringLiteral("org.tallyvane.Tallyvane"));
  QApplication::setWindowIcon(
      QIcon(QStringLiteral(":/tallyvane/mainicon.png")));
  InstallFontSubstitutes();
  // Every window of the program in the forms' face, the boxes included.
  QApplication::setFont(FormFont());
  UseControlStyle();
  InstallToolkitTranslations();
}

}  // namespace tallyvane
