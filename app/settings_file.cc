#include "app/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <string>

#include "core/number_text.h"
#include "forms/words.h"
#include "launch/user_home.h"
#include "profile/profile_file.h"

namespace tallyvane {

namespace {

constexpr std::string_view kSection = "Form";
// The most of a value that is looked at, as the profile functions give it
// to a 2048-byte buffer.
constexpr std::size_t kMaxValueLength = 2047;

// A setting's value as its row reads it; `default_value` where the key is
// missing or does not read.
int ReadSetting(const ProfileFile& ini, const SettingRow& row,
                int default_value) {
  // No line of the file holds a line break: it stands for no key.
  constexpr std::string_view kNoKey = "\n";
  std::string text = ini.ReadString(kSection, row.key, kNoKey);
  if (text == kNoKey) {
    if (row.only_if_held) return kNoSetting;
    text.clear();
  } else if (row.only_if_held) {
    default_value = 0;  // held, but not a number: off
  }
  if (text.size() > kMaxValueLength) text.resize(kMaxValueLength);
  switch (row.type) {  // a new type is read here, or the build warns
    case SettingType::kInteger:
      return ReadSettingInteger(text, default_value);
  }
  return default_value;
}

void WriteSetting(ProfileFile& ini, const SettingRow& row, int value,
                  const QString& path) {
  if (!ini.WriteString(kSection, row.key, std::to_string(value))) {
    throw SettingsWriteError(path);
  }
}

}  // namespace

std::int32_t ReadSettingInteger(std::string_view text,
                                std::int32_t default_value) {
  std::string s(text);
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.replace(0, 2, "$");
  }
  std::string_view rest(s);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  std::string_view digits = rest;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    digits.remove_prefix(1);
  }
  std::size_t prefix = 0;
  if (!digits.empty() && (digits.front() == '$' || digits.front() == 'x' ||
                          digits.front() == 'X')) {
    prefix = 1;
  } else if (digits.size() >= 2 && digits[0] == '0' &&
             (digits[1] == 'x' || digits[1] == 'X')) {
    prefix = 2;
  }
  std::int32_t value = 0;
  const bool reads = prefix > 0 ? TryReadValue(digits.substr(prefix),
                                               Base::kHexadecimal, value)
                                : TryReadValue(s, Base::kDecimal, value);
  return reads ? value : default_value;
}

PathRules BuildsPathRules() {
  return TALLYVANE_WINDOWS_PATHS ? PathRules::kWindows : PathRules::kPosix;
}

QString SettingsPathFor(const QString& program_path, PathRules rules) {
  // Where the last folder name ends.
  qsizetype separator = program_path.lastIndexOf(QLatin1Char('/'));
  if (rules == PathRules::kWindows) {
    separator =
        std::max({separator, program_path.lastIndexOf(QLatin1Char('\\')),
                  program_path.lastIndexOf(QLatin1Char(':'))});
  }
  const qsizetype dot = program_path.lastIndexOf(QLatin1Char('.'));
  QString path = dot > separator ? program_path.left(dot) : program_path;
  return path + QStringLiteral(".ini");
}

SettingsWriteError::SettingsWriteError(const QString& path)
    : std::runtime_error(Words(words::kCannotWrite)
                             .arg(QDir::toNativeSeparators(path))
                             .toStdString()) {}

SettingsFile SettingsFile::ForProgram(const QString& program_path) {
  if constexpr (TALLYVANE_SETTINGS_IN_CONFIG_HOME) {
    return SettingsFile(PathInConfigHome(), true);
  }
  return SettingsFile(SettingsPathFor(program_path));
}

QString SettingsFile::PathInConfigHome() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!QDir::isAbsolutePath(base)) {
    // A HOME that is unset, empty or relative (root's, a package build's)
    // names no home: the password database does.
    QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home))
      home = QString::fromStdString(HomeOfUser());
    base = home + "/.config";
  }
  return base + QStringLiteral("/tallyvane/tallyvane.ini");
}

bool SettingsFile::FolderPlantedByAnother() const {
  // A configuration folder may be shared with others (a sticky one like
  // /tmp): a link to elsewhere that another user put there is not ours.
  return make_folder_ &&
         IsLinkOfAnotherUser(
             QFile::encodeName(QFileInfo(path_).path()).toStdString());
}

WindowSettings SettingsFile::Load() const {
  WindowSettings settings;
  if (FolderPlantedByAnother()) return settings;
  try {
    const ProfileFile ini(QFile(path_).filesystemFileName());
    for (const SettingRow& row : SettingRows()) {
      settings.*row.member = ReadSetting(ini, row, settings.*row.member);
    }
  } catch (...) {
    for (const SettingRow& row : SettingRows()) {
      settings.*row.member = row.unreadable;
    }
  }
  return settings;
}

void SettingsFile::Save(const WindowSettings& settings) const {
  if (FolderPlantedByAnother()) throw SettingsWriteError(path_);
  if (make_folder_) QDir().mkpath(QFileInfo(path_).absolutePath());
  ProfileFile ini(QFile(path_).filesystemFileName());
  for (const SettingRow& row : SettingRows()) {
    if (row.place && !settings.position_known) continue;
    if (row.only_if_held && settings.*row.member == kNoSetting) continue;
    WriteSetting(ini, row, settings.*row.member, path_);
  }
}

}  // namespace tallyvane
