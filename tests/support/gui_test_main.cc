// The main of every widget test: Qt's offscreen platform on Linux (the
// Windows build's tests run on the Windows platform under wine, as the
// offscreen twin there has no fonts), the program's look, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>

#include "app/look.h"

int main(int argc, char** argv) {
  const QByteArray platform = TALLYVANE_TEST_QPA_PLATFORM;
  if (!platform.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", platform);
  }
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  tallyvane::SetUpApplicationLook();
  return RUN_ALL_TESTS();
}
