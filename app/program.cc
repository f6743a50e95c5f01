#include "app/program.h"

#include <QApplication>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "app/look.h"
#include "app/settings_file.h"
#include "app/shutdown_signals.h"
#include "app/window_system.h"
#include "forms/about.h"
#include "forms/calc.h"
#include "platform/window/frame_position.h"

namespace tallyvane {

namespace {

// The one owner of the settings file for the program's run. The settings
// are written once: at the normal end, when the display goes away, or when
// Windows ends the session, whichever comes first; a write that was
// refused and reported is not tried again.
class SettingsKeeper {
 public:
  explicit SettingsKeeper(SettingsFile file) : file_(std::move(file)) {}

  WindowSettings Load() const { return file_.Load(); }

  // `current` is asked only when the settings are still to be written.
  void SaveOnce(const std::function<WindowSettings()>& current) {
    if (saved_) return;
    saved_ = true;
    file_.Save(current());
  }

 private:
  SettingsFile file_;
  bool saved_ = false;
};

}  // namespace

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
  SetUpApplicationLook();

  SettingsKeeper keeper(SettingsFile::ForProgram(
      program_path.empty() ? QCoreApplication::applicationFilePath()
                           : QString::fromStdString(program_path)));
  const TRPNCalc* window = nullptr;
  // The display went away under us, or the session ends: keep what can be
  // kept. There is no display left to report a failure on.
  const auto save_now = [&keeper, &window] {
    try {
      if (window)
        keeper.SaveOnce([window] { return window->CurrentSettings(); });
    } catch (...) {
    }
  };
  QuitOnShutdownSignals(save_now);
  // The normal end: the window hands its settings over as it is destroyed,
  // and a refused write ends in the error box.
  auto calc = std::make_unique<TRPNCalc>(
      keeper.Load(), [&keeper](const WindowSettings& settings) {
        keeper.SaveOnce([&settings] { return settings; });
      });
  window = calc.get();
  auto about = std::make_unique<TAboutBox>();
  calc->SetAboutBox(about.get());
  SaveWhenDisplayLost(save_now);
  calc->show();
  QApplication::exec();
  // Where the frame really is, asked before the window is hidden (a window
  // manager may have sent a stale position notice; once hidden, the window
  // has no frame to ask about).
  RecordFramePosition(*calc);

  // The last created first: the About box, then the calculator window,
  // hidden before its destruction writes the settings.
  calc->SetAboutBox(nullptr);
  about.reset();
  calc->hide();
  calc.reset();
  window = nullptr;
  SaveWhenDisplayLost(nullptr);
  return 0;
}

}  // namespace tallyvane
