// The calculator window's settings file: its position and number mode,
// kept in the profile file beside the program (its own path with the
// extension ".ini"), section "Form", keys "Top", "Left" and "Mode".
#ifndef TALLYVANE_APP_SETTINGS_FILE_H_
#define TALLYVANE_APP_SETTINGS_FILE_H_

#include <QString>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "forms/window_settings.h"

namespace tallyvane {

// An integer setting's text read the way the settings have always been
// read: leading spaces, one optional sign, then decimal digits, or a
// hexadecimal number after "$", "x", "X", "0x" or "0X" (sign then ignored).
// Anything else, or a number out of range, gives `default_value`.
std::int32_t ReadSettingInteger(std::string_view text,
                                std::int32_t default_value);

// Where a path's folder names end: at a "/", and where paths are Windows'
// also at a "\" or a drive's ":" (elsewhere those are ordinary characters
// of a file name).
enum class PathRules { kPosix, kWindows };
// The rules of the system this program is built for.
PathRules BuildsPathRules();

// `program_path` with its extension (the part after the last "." of the
// file name, if any) replaced by ".ini".
QString SettingsPathFor(const QString& program_path,
                        PathRules rules = BuildsPathRules());

// Raised when the system refuses a write: "<path> に書き込めません".
class SettingsWriteError : public std::runtime_error {
 public:
  explicit SettingsWriteError(const QString& path);
};

class SettingsFile {
 public:
  // `make_folder`: whether Save may make the file's folder. The
  // configuration folder may not exist yet, but a folder beside the
  // program that is gone was renamed or removed (an uninstall), and must
  // not come back.
  explicit SettingsFile(QString path, bool make_folder = false)
      : path_(std::move(path)), make_folder_(make_folder) {}

  // Where this build keeps the settings: beside the program at
  // `program_path`, or (in the Debian package, installed where no user can
  // write) in the user's configuration folder; and whether that folder may
  // be made.
  static SettingsFile ForProgram(const QString& program_path);
  // $XDG_CONFIG_HOME/tallyvane/tallyvane.ini, or ~/.config/... where that
  // variable is unset or not an absolute path (the home from the password
  // database where HOME is unset, empty or not absolute either).
  static QString PathInConfigHome();

  // Top, Left, then Mode, each the design state's where it is missing or
  // does not read; 100, 100, Hex if reading fails altogether. A
  // configuration folder that is another user's link is not read: the
  // design state.
  WindowSettings Load() const;
  // Top and Left (where the position is known), then Mode, in that order;
  // throws SettingsWriteError at the first write refused, and before any
  // into a configuration folder that is another user's link.
  void Save(const WindowSettings& settings) const;

 private:
  bool FolderPlantedByAnother() const;

  QString path_;
  bool make_folder_;
};

}  // namespace tallyvane

#endif  // TALLYVANE_APP_SETTINGS_FILE_H_
