/*
 * Defines the settings table and checks it while compiling, so a badly formed table stops the
 * build. Pointers to members join the two sides: `member` picks the int in a WindowSettings, while
 * `apply` and `collect` are called on a TRPNCalc. A caller can thus loop over SettingRows() and
 * handle each setting without naming it.
 */
#include "forms/window_settings.h"

#include <array>
#include <cstddef>

#include "core/table_rows.h"
#include "forms/calc.h"

namespace tallyvane {

namespace {

constexpr std::array<SettingRow, kSettingCount> kSettingRows = {{
    {.setting = Setting::kTop,
     .key = "Top",
     .type = SettingType::kInteger,
     .member = &WindowSettings::top,
     .unreadable = 100,
     .place = true,
     .apply = &TRPNCalc::ApplyTop,
     .collect = &TRPNCalc::StoredTop},
    {.setting = Setting::kLeft,
     .key = "Left",
     .type = SettingType::kInteger,
     .member = &WindowSettings::left,
     .unreadable = 100,
     .place = true,
     .apply = &TRPNCalc::ApplyLeft,
     .collect = &TRPNCalc::StoredLeft},
    {.setting = Setting::kMode,
     .key = "Mode",
     .type = SettingType::kInteger,
     .member = &WindowSettings::mode,
     .unreadable = 1,
     .place = false,
     .apply = &TRPNCalc::SetModeIndex,
     .collect = &TRPNCalc::ModeIndex},
    {.setting = Setting::kBits,
     .key = "Bits",
     .type = SettingType::kInteger,
     .member = &WindowSettings::bits,
     .unreadable = kNoSetting,
     .place = false,
     .only_if_held = true,
     .apply = &TRPNCalc::ApplyBits,
     .collect = &TRPNCalc::StoredBits},
}};
static_assert(RowsFollowTheEnum(kSettingRows, &SettingRow::setting,
                                kSettingCount),
              "one row a setting, in the order of Setting");

// Each key and each member in one row only, and every member of the value
// in a row. (The window's two handlers have no default: a row without one
// does not build.)
constexpr bool RowsAreWhole() {
  for (std::size_t i = 0; i < kSettingRows.size(); ++i) {
    const SettingRow& row = kSettingRows[i];
    if (row.key.empty()) return false;
    // Comparing with earlier rows only is enough to meet each pair once: four rows make six
    // comparisons.
    for (std::size_t j = 0; j < i; ++j) {
      if (row.member == kSettingRows[j].member ||
          row.key == kSettingRows[j].key) {
        return false;
      }
    }
  }
  return true;
}
static_assert(RowsAreWhole(), "one whole row a setting");
// Catches an int added before position_known without a row: with 4-byte ints, four settings end at
// offset 16, and a fifth member would move it to 20.
static_assert(offsetof(WindowSettings, position_known) ==
                  kSettingCount * sizeof(int),
              "a row for every setting of the value");

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const SettingRow> SettingRows() { return kSettingRows; }

}  // namespace tallyvane
