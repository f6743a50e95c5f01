// What the calculator window keeps between runs: where its frame is and
// which mode it shows. A plain value: the settings file gives one when the
// program starts and takes one when it ends; the window applies it at its
// creation and gives it back at its destruction.
//
// Each setting is one row of one table (window_settings.cc), as a settings
// schema declares an entry: its key in the file's section, its type, its
// member here (whose initialiser is its default), its value when the file
// cannot be read at all, and where the window takes it and gives it back.
// A new setting is its member, its row and the window's two handlers; a
// member without a row does not build.
#ifndef TALLYVANE_FORMS_WINDOW_SETTINGS_H_
#define TALLYVANE_FORMS_WINDOW_SETTINGS_H_

#include <cstddef>
#include <limits>
#include <span>
#include <string_view>

namespace tallyvane {

class TRPNCalc;

// A setting that the file does not hold and the window never set: not
// written.
inline constexpr int kNoSetting = std::numeric_limits<int>::min();

struct WindowSettings {
  // The outer corner of the frame, as stored: any int (the window brings a
  // place off every screen back into view). The design position by default.
  int left = 205;
  int top = 110;
  // The mode selector's item index as stored: 0 Dec, 1 Hex; the window
  // takes values out of -1..1 as the nearest.
  int mode = 1;
  // Whether the bits panel is shown: not 0 shows it. kNoSetting where the
  // file has no key and the panel was never shown, so that a file stays as
  // it was for a user who never shows it.
  int bits = kNoSetting;
  // Each setting above is an int, and only they come before this.
  // False where the window system does not tell a program where its window
  // is (pure Wayland): left and top mean nothing, and the stored place is
  // kept as it is.
  bool position_known = true;

  friend bool operator==(const WindowSettings&,
                         const WindowSettings&) = default;
};

// How a setting's text is read and written.
enum class SettingType {
  // Read by the settings' integer rule (ReadSettingInteger), written in
  // decimal.
  kInteger,
};

// In the order of the file: the window takes them in this order, and they
// are written in it (a refused write stops at the first).
enum class Setting { kTop, kLeft, kMode, kBits, kCount };
inline constexpr std::size_t kSettingCount =
    static_cast<std::size_t>(Setting::kCount);

struct SettingRow {
  Setting setting;
  std::string_view key;  // in the section "Form"
  SettingType type;
  int WindowSettings::*member;
  int unreadable;  // where the file cannot be read at all
  // The window's place: not written where the window system tells no
  // position (position_known), so the stored one is kept.
  bool place;
  // Read as kNoSetting where the file has no key, and then not written.
  bool only_if_held = false;
  void (TRPNCalc::*apply)(int value);  // where the window takes it
  int (TRPNCalc::*collect)() const;    // where it gives it back
};

// Every setting, in the order of Setting.
std::span<const SettingRow> SettingRows();

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_WINDOW_SETTINGS_H_
