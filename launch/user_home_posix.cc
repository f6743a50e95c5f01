/*
 * Answers both questions for the effective user id, from the password database and from the link's
 * owner.
 */
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "launch/user_home.h"

namespace tallyvane {

std::string HomeOfUser() {
  std::vector<char> buffer(16384);
  struct passwd entry;
  struct passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) !=
          0 ||
      !found || !found->pw_dir || found->pw_dir[0] != '/') {
    return {};
  }
  return found->pw_dir;
}

bool IsLinkOfAnotherUser(const std::string& path) {
  struct stat st;
  // lstat looks at the link itself; stat would follow it and S_ISLNK could never hold.
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) &&
         st.st_uid != geteuid();
}

}  // namespace tallyvane
