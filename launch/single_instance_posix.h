// The POSIX instance lock's places, for its tests: the folders it looks
// in, pointed elsewhere, and the folder it settles on.
#ifndef TALLYVANE_LAUNCH_SINGLE_INSTANCE_POSIX_H_
#define TALLYVANE_LAUNCH_SINGLE_INSTANCE_POSIX_H_

#include <string>

#include "launch/single_instance.h"

namespace tallyvane {

// Where the per-user folders are looked for.
struct InstanceLockPlaces {
  std::string home;  // "": the user's home from the password database
  std::string fallback_root = "/tmp";
};

// AcquireInstanceLock with the folders looked for in `places`. `folder`,
// where given, is told the folder the lock lives in: the one in the home,
// or the fallback where the home's cannot be taken ("" for none).
InstanceLock AcquireInstanceLockIn(const std::string& name, std::string* why,
                                   const InstanceLockPlaces& places,
                                   std::string* folder = nullptr);

}  // namespace tallyvane

#endif  // TALLYVANE_LAUNCH_SINGLE_INSTANCE_POSIX_H_
