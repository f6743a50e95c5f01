#include "app/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <string>

#include "app/paths.h"
#include "core/number_text.h"
#include "forms/calc.h"
#include "platform/window/screen_placement.h"
#include "profile/profile_file.h"

namespace tallyvane {

namespace {

constexpr std::string_view kSection = "Form";
// The most of a value that is looked at, as the profile functions give it
// to a 2048-byte buffer.
constexpr std::size_t kMaxValueLength = 2047;

std::int32_t ReadInteger(const ProfileFile& ini, std::string_view key,
                         std::int32_t default_value) {
  std::string text = ini.ReadString(kSection, key, "");
  if (text.size() > kMaxValueLength) text.resize(kMaxValueLength);
  return ReadSettingInteger(text, default_value);
}

void WriteInteger(ProfileFile& ini, std::string_view key, int value,
                  const QString& path) {
  if (!ini.WriteString(kSection, key, std::to_string(value))) {
    throw SettingsWriteError(path);
  }
}

// A stored position goes to the window system within what it can carry:
// beyond that, X11 would wrap it round to the other side of the screen.
int Coordinate(std::int32_t value) {
  return std::clamp(value, kMinWindowCoordinate, kMaxWindowCoordinate);
}

// Pure Wayland does not tell a client where its window is.
bool PositionIsKnown() {
  return QGuiApplication::platformName() != QLatin1String("wayland");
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

QString SettingsPathFor(const QString& program_path) {
  const qsizetype separator = LastPathSeparator(program_path);
  const qsizetype dot = program_path.lastIndexOf(QLatin1Char('.'));
  QString path = dot > separator ? program_path.left(dot) : program_path;
  return path + QStringLiteral(".ini");
}

SettingsWriteError::SettingsWriteError(const QString& path)
    : std::runtime_error(
          (QDir::toNativeSeparators(path) + QStringLiteral(" に書き込めません"))
              .toStdString()) {}

QString SettingsFile::DefaultPath(const QString& program_path) {
  if constexpr (TALLYVANE_SETTINGS_IN_CONFIG_HOME) return PathInConfigHome();
  return SettingsPathFor(program_path);
}

bool SettingsFile::InConfigHome() { return TALLYVANE_SETTINGS_IN_CONFIG_HOME; }

QString SettingsFile::PathInConfigHome() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!QDir::isAbsolutePath(base)) base = QDir::homePath() + "/.config";
  return base + QStringLiteral("/tallyvane/tallyvane.ini");
}

void SettingsFile::Load(TRPNCalc& window) {
  try {
    const ProfileFile ini(QFile(path_).filesystemFileName());
    window.move(window.x(), Coordinate(ReadInteger(ini, "Top", window.y())));
    window.move(Coordinate(ReadInteger(ini, "Left", window.x())), window.y());
    window.SetModeIndex(ReadInteger(ini, "Mode", window.ModeIndex()));
  } catch (...) {
    window.move(window.x(), 100);
    window.move(100, window.y());
    window.SetModeIndex(1);
  }
  // A place on a monitor that is gone would leave the window out of reach.
  KeepOnSomeScreen(window);
}

void SettingsFile::Save(const TRPNCalc& window) {
  if (make_folder_) QDir().mkpath(QFileInfo(path_).absolutePath());
  ProfileFile ini(QFile(path_).filesystemFileName());
  if (PositionIsKnown()) {
    WriteInteger(ini, "Top", window.y(), path_);
    WriteInteger(ini, "Left", window.x(), path_);
  }
  WriteInteger(ini, "Mode", window.ModeIndex(), path_);
}

}  // namespace tallyvane
