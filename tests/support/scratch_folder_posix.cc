/*
 * Creates a uniquely named folder and restricts it by mounts for root or by permission bits for
 * other users. Each successful mount is recorded in mounts_, outermost first, and the destructor
 * undoes them in reverse before it deletes the tree. The restricting methods reuse a tmpfs mounted
 * by the constructor, or else bind the folder onto itself to get a mount whose flags can change.
 */
#include <dirent.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/scratch_folder.h"

namespace tallyvane {

namespace {

void RemoveTree(const std::string& path) {
  if (DIR* dir = opendir(path.c_str())) {
    while (const dirent* e = readdir(dir)) {
      const std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      const std::string child = path + "/" + name;
      struct stat st;
      // lstat does not follow links, so a symlink to a folder is unlinked itself and its target's
      // contents stay.
      if (lstat(child.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        RemoveTree(child);
      } else {
        unlink(child.c_str());
      }
    }
    closedir(dir);
  }
  rmdir(path.c_str());
}

}  // namespace

ScratchFolder::ScratchFolder(long size_bytes) {
  const char* tmp = std::getenv("TMPDIR");
  std::string templ =
      std::string(tmp && *tmp ? tmp : "/tmp") + "/tvtest.XXXXXX";
  // mkdtemp replaces the X's in place, so templ holds the real path afterwards.
  if (!mkdtemp(templ.data())) return;
  path_ = templ;
  ok_ = true;
  if (size_bytes > 0) {
    const std::string options = "size=" + std::to_string(size_bytes);
    // When this fails, path_ stays set, so the destructor still removes the plain folder.
    ok_ = geteuid() == 0 &&
          mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (ok_) mounts_.push_back(path_);
  }
}

ScratchFolder::~ScratchFolder() {
  for (auto it = mounts_.rbegin(); it != mounts_.rend(); ++it) {
    umount2(it->c_str(), MNT_DETACH);
  }
  // Entries cannot be deleted from a 0555 folder by its ordinary owner, so write permission
  // returns before RemoveTree.
  if (chmodded_) chmod(path_.c_str(), 0700);
  if (!path_.empty()) RemoveTree(path_);
}

bool ScratchFolder::MakeReadOnly() {
  if (geteuid() != 0) {
    chmodded_ = chmod(path_.c_str(), 0555) == 0;
    return chmodded_;
  }
  if (mounts_.empty()) {
    if (mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      return false;
    }
    mounts_.push_back(path_);
  }
  return mount(nullptr, path_.c_str(), nullptr,
               MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

bool ScratchFolder::MakeReadOnlyExcept(const std::string& name) {
  if (geteuid() != 0) return false;
  const std::string file = File(name);
  if (mounts_.empty()) {
    if (mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      return false;
    }
    mounts_.push_back(path_);
  }
  // The file needs its own mount before the folder turns read-only: the remount below changes the
  // folder's mount alone, while a bind made afterwards would inherit the read-only flag. The file
  // must already exist.
  if (mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    return false;
  }
  mounts_.push_back(file);
  return mount(nullptr, path_.c_str(), nullptr,
               MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

bool ScratchFolder::Fill() {
  if (mounts_.empty()) return false;
  std::FILE* f = std::fopen(File("filler").c_str(), "wb");
  if (!f) return false;
  const std::string block(512, 'x');
  // Flushing each block makes a full disk show up here instead of staying hidden in the stdio
  // buffer.
  while (std::fwrite(block.data(), 1, block.size(), f) == block.size() &&
         std::fflush(f) == 0) {
  }
  std::fclose(f);
  // Whatever single bytes are left over.
  f = std::fopen(File("filler2").c_str(), "wb");
  if (f) {
    while (std::fputc('x', f) != EOF && std::fflush(f) == 0) {
    }
    std::fclose(f);
  }
  return true;
}

std::vector<std::string> ScratchFolder::Names() const {
  std::vector<std::string> names;
  if (DIR* dir = opendir(path_.c_str())) {
    while (const dirent* e = readdir(dir)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tallyvane
