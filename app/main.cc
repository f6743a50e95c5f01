// The program entry: one running copy per user, the calculator window and
// the About box, the event loop, and an orderly shutdown with exit code 0.
#include <QApplication>
#include <QIcon>
#include <memory>

#include "app/settings_file.h"
#include "forms/about.h"
#include "forms/calc.h"
#include "platform/fonts.h"
#include "platform/shutdown_signals.h"
#include "platform/single_instance.h"
#include "platform/window_system.h"

namespace {

tallyvane::SettingsFile* settings_in_use = nullptr;
tallyvane::TRPNCalc* window_in_use = nullptr;

// The display went away under us: keep what can be kept.
void SaveSettingsAtAbruptExit() {
  try {
    if (settings_in_use && window_in_use) settings_in_use->Save(*window_in_use);
  } catch (...) {
    // There is no display left to report it on.
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace tallyvane;
  PreferX11();
  // Before anything of ours exists: a second copy ends here, silently,
  // without touching the display or the settings file.
  if (!AcquireInstanceLock("Kelmarithe")) return 0;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tallyvane"));
  QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
  // Lets docks and Wayland match the window to its desktop entry and icon.
  QGuiApplication::setDesktopFileName(
      QStringLiteral("org.tallyvane.Tallyvane"));
  QApplication::setWindowIcon(
      QIcon(QStringLiteral(":/tallyvane/mainicon.png")));
  InstallFontSubstitutes();
  QuitOnShutdownSignals();

  SettingsFile settings(SettingsFile::PathBesideProgram());
  auto calc = std::make_unique<TRPNCalc>(settings);
  auto about = std::make_unique<TAboutBox>();
  calc->SetAboutBox(about.get());
  settings_in_use = &settings;
  window_in_use = calc.get();
  SetLastWords(SaveSettingsAtAbruptExit);
  calc->show();
  QApplication::exec();
  SetLastWords(nullptr);
  window_in_use = nullptr;
  settings_in_use = nullptr;

  // The last created first: the About box, then the calculator window,
  // hidden before its destruction writes the settings.
  calc->SetAboutBox(nullptr);
  about.reset();
  calc->hide();
  calc.reset();
  return 0;
}
