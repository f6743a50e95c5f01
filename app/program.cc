#include "app/program.h"

#include <QApplication>
#include <QIcon>
#include <memory>
#include <optional>

#include "app/settings_file.h"
#include "app/shutdown_signals.h"
#include "app/window_system.h"
#include "forms/about.h"
#include "forms/calc.h"
#include "platform/controls/button_style.h"
#include "platform/controls/fonts.h"
#include "platform/controls/translations.h"
#include "platform/window/frame_position.h"

namespace {

tallyvane::SettingsFile* settings_in_use = nullptr;
tallyvane::TRPNCalc* window_in_use = nullptr;

// The display went away under us, or the session ends: keep what can be
// kept.
void SaveSettingsNow() {
  try {
    if (settings_in_use && window_in_use) settings_in_use->Save(*window_in_use);
  } catch (...) {
    // There is no display left to report it on.
  }
}

// The display went away while the shutdown was already under way: the
// settings have been written, or refused and reported, once.
void NothingMoreToSave() {}

}  // namespace

namespace tallyvane {

int RunProgram(const char* name, const std::string& program_path) {
  PreferX11();
  std::optional<WindowSystemStart> start;
  start.emplace();
  // The toolkit's own options (-platform, -display, -qwindowgeometry, ...)
  // would let a command line move, hide or rename the window.
  int argc = 1;
  char* argv[] = {const_cast<char*>(name), nullptr};
  QApplication app(argc, argv);
  start.reset();
  QApplication::setApplicationName(QStringLiteral("Tallyvane"));
  QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
  // Lets docks and Wayland match the window to its desktop entry and icon.
  QGuiApplication::setDesktopFileName(
      QStringLiteral("org.tallyvane.Tallyvane"));
  QApplication::setWindowIcon(
      QIcon(QStringLiteral(":/tallyvane/mainicon.png")));
  InstallFontSubstitutes();
  GiveButtonCaptionsTheirRoom();
  InstallToolkitTranslations();
  QuitOnShutdownSignals(SaveSettingsNow);

  SettingsFile settings(SettingsFile::DefaultPath(
      program_path.empty() ? QCoreApplication::applicationFilePath()
                           : QString::fromStdString(program_path)));
  settings.AllowMakingFolder(SettingsFile::InConfigHome());
  auto calc = std::make_unique<TRPNCalc>(settings);
  auto about = std::make_unique<TAboutBox>();
  calc->SetAboutBox(about.get());
  settings_in_use = &settings;
  window_in_use = calc.get();
  SetLastWords(SaveSettingsNow);
  calc->show();
  QApplication::exec();
  // Where the frame really is, asked before the window is hidden (a window
  // manager may have sent a stale position notice; once hidden, the window
  // has no frame to ask about).
  calc->move(CurrentFramePosition(*calc));
  // From here on the normal shutdown writes the settings, once.
  SetLastWords(NothingMoreToSave);
  window_in_use = nullptr;
  settings_in_use = nullptr;

  // The last created first: the About box, then the calculator window,
  // hidden before its destruction writes the settings.
  calc->SetAboutBox(nullptr);
  about.reset();
  calc->hide();
  calc.reset();
  SetLastWords(nullptr);
  return 0;
}

}  // namespace tallyvane
