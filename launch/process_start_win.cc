/*
 * Gets the running executable's path from Windows as UTF-8; the stream and limit steps succeed
 * without doing anything.
 */
#include <windows.h>

#include "launch/process_start.h"

namespace tallyvane {

void PrepareProcess() {}

bool EnoughResources(std::string&) { return true; }

std::string ProgramPathAtStart() {
  wchar_t buffer[32768];
  const DWORD n = GetModuleFileNameW(nullptr, buffer, 32768);
  // A path too long for the buffer is cut and returns the buffer's size, so that counts as unknown
  // too.
  if (n == 0 || n >= 32768) return {};
  // This first call only measures the UTF-8 bytes; n leaves out the terminator, so size does too.
  const int size = WideCharToMultiByte(CP_UTF8, 0, buffer, int(n), nullptr, 0,
                                       nullptr, nullptr);
  std::string path(size > 0 ? std::size_t(size) : 0, '\0');
  if (size > 0) {
    WideCharToMultiByte(CP_UTF8, 0, buffer, int(n), path.data(), size, nullptr,
                        nullptr);
  }
  return path;
}

}  // namespace tallyvane
