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

// AcquireInstanceLock with the folders looked for in `places`.
InstanceLock AcquireInstanceLockIn(const std::string& name, std::string* why,
                                   const InstanceLockPlaces& places);

// The folder the locks live in ("" when there is none to be had).
std::string InstanceLockFolder(const InstanceLockPlaces& places = {});

}  // namespace tallyvane

#endif  // TALLYVANE_LAUNCH_SINGLE_INSTANCE_POSIX_H_
