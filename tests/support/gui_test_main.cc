// The main of every widget test: Qt's offscreen platform on Linux (the
// Windows build's tests run on the Windows platform under wine, as the
// offscreen twin there has no fonts), a runtime folder of the test's own,
// the program's look, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "app/look.h"

int main(int argc, char** argv) {
  const QByteArray platform = TALLYVANE_TEST_QPA_PLATFORM;
  if (!platform.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", platform);
  }
  // Without the session's runtime folder (no log-in session, as under
  // runuser or cron) the toolkit makes /tmp/runtime-USER and leaves it
  // behind: the test brings its own, private, removed at its end.
  std::optional<QTemporaryDir> runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtime.emplace();
    if (runtime->isValid()) {
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
  }
  testing::InitGoogleTest(&argc, argv);
  int status = 0;
  {
    QApplication app(argc, argv);
    tallyvane::SetUpApplicationLook();
    status = RUN_ALL_TESTS();
  }
  return status;
}
