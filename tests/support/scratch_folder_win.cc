/*
 * Backs the test folder with a plain directory under the system's temporary path. Requests for a
 * sized or restricted folder report failure, so Ok() or the method's result must be checked first.
 * path_ is set only after creation succeeds, so the destructor deletes nothing this object did not
 * create.
 */
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "tests/support/scratch_folder.h"

namespace tallyvane {

ScratchFolder::ScratchFolder(long size_bytes) {
  if (size_bytes > 0) return;  // no small file systems to mount here
  std::error_code ec;
  std::random_device random;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path(ec) /
      ("tvtest." + std::to_string(random()));
  // The first error is tested before create_directory reuses ec. An existing folder of that name
  // also yields false, so it is never shared.
  if (ec || !std::filesystem::create_directory(folder, ec)) return;
  path_ = folder.string();
  ok_ = true;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

// Folders refuse writes through ACLs here, which the tests do not set up.
bool ScratchFolder::MakeReadOnly() { return false; }
bool ScratchFolder::MakeReadOnlyExcept(const std::string&) { return false; }
bool ScratchFolder::Fill() { return false; }

std::vector<std::string> ScratchFolder::Names() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(path_, ec)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tallyvane
