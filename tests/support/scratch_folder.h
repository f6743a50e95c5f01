// Temporary folders for file tests, including the ones that are hard to
// make as root: a read-only folder, a folder that takes no new files while
// one file in it stays writable, and a nearly full disk. Root gets them from
// small tmpfs mounts (root ignores permissions); other users from chmod
// where that is enough. What cannot be made here is reported as such, and
// the test skips.
#ifndef TALLYVANE_TESTS_SUPPORT_SCRATCH_FOLDER_H_
#define TALLYVANE_TESTS_SUPPORT_SCRATCH_FOLDER_H_

#include <string>
#include <vector>

namespace tallyvane {

class ScratchFolder {
 public:
  // A new empty folder; with `size_bytes` > 0 a tmpfs of that size (root
  // only; Ok() is false elsewhere).
  explicit ScratchFolder(long size_bytes = 0);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool Ok() const { return ok_; }
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  // Makes the whole folder read-only. False when that cannot be done here.
  bool MakeReadOnly();
  // Keeps `name` writable and makes the rest of the folder refuse new files
  // (root only).
  bool MakeReadOnlyExcept(const std::string& name);
  // Fills the folder's file system until no byte is left (needs a size).
  bool Fill();

  static void WriteFile(const std::string& path, const std::string& content);
  static std::string ReadFile(const std::string& path);
  std::vector<std::string> Names() const;

 private:
  std::string path_;
  std::vector<std::string> mounts_;  // to undo, innermost last
  bool ok_ = false;
  bool chmodded_ = false;
};

}  // namespace tallyvane

#endif  // TALLYVANE_TESTS_SUPPORT_SCRATCH_FOLDER_H_
