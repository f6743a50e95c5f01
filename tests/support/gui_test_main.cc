// The main of every widget test: Qt's offscreen platform, the program's
// fonts and title, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>

#include "platform/fonts.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tallyvane"));
  tallyvane::InstallFontSubstitutes();
  return RUN_ALL_TESTS();
}
