// The main of every widget test: Qt's offscreen platform on Linux (the
// Windows build's tests run on the Windows platform under wine, as the
// offscreen twin there has no fonts), the program's fonts and title, then
// GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>

#include "platform/controls/button_style.h"
#include "platform/controls/fonts.h"
#include "platform/controls/translations.h"

int main(int argc, char** argv) {
  const QByteArray platform = TALLYVANE_TEST_QPA_PLATFORM;
  if (!platform.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", platform);
  }
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tallyvane"));
  tallyvane::InstallFontSubstitutes();
  tallyvane::GiveButtonCaptionsTheirRoom();
  tallyvane::InstallToolkitTranslations();
  return RUN_ALL_TESTS();
}
