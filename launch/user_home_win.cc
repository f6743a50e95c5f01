#include "launch/user_home.h"

namespace tallyvane {

// The settings live beside the program on Windows, and the named mutex
// needs no folder: nothing asks for a home there.
std::string HomeOfUser() { return {}; }

bool IsLinkOfAnotherUser(const std::string&) { return false; }

}  // namespace tallyvane
