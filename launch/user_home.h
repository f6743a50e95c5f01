// Who the running user is, as the system's own records say, whatever the
// environment claims: the home the password database gives, and whether a
// link is another user's.
#ifndef TALLYVANE_LAUNCH_USER_HOME_H_
#define TALLYVANE_LAUNCH_USER_HOME_H_

#include <string>

namespace tallyvane {

// The running user's home from the password database, an absolute path, or
// "" where there is none (and on systems that keep no such record).
std::string HomeOfUser();

// Whether `path` is a symbolic link that the running user does not own:
// one that somebody else planted, which is never followed. False for
// anything else, and where the system has no such links.
bool IsLinkOfAnotherUser(const std::string& path);

}  // namespace tallyvane

#endif  // TALLYVANE_LAUNCH_USER_HOME_H_
