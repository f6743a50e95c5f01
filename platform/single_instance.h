// A per-user named lock that keeps a second copy of the program from
// running.
//
// On Linux the lock is an exclusive flock on a file in a folder that only
// the user can write: the user's runtime folder /run/user/<uid> when it is
// there and theirs, otherwise /tmp/tallyvane-<uid>, made 0700 and checked
// (ours, a real folder, closed to group and others). The place follows from
// the user id alone, so a terminal, a desktop launcher, sudo and ssh all
// meet at the same lock. The kernel releases it when the process ends,
// however it ends. On Windows it is the named mutex of that name.
#ifndef TALLYVANE_PLATFORM_SINGLE_INSTANCE_H_
#define TALLYVANE_PLATFORM_SINGLE_INSTANCE_H_

#include <string>

namespace tallyvane {

enum class InstanceLock {
  kAcquired,       // ours now, for the rest of the process's life
  kHeldElsewhere,  // another copy runs
  kUnavailable,    // no lock could be made at all
};

// Where the per-user folders are looked for; tests point them elsewhere.
struct InstanceLockPlaces {
  std::string runtime_root = "/run/user";
  std::string fallback_root = "/tmp";
};

// Takes the lock `name`. The lock is never released explicitly. With
// kUnavailable, `why` (when given) says what failed, in one line.
InstanceLock AcquireInstanceLock(const std::string& name,
                                 std::string* why = nullptr,
                                 const InstanceLockPlaces& places = {});

// The folder the locks live in ("" when there is none to be had).
std::string InstanceLockFolder(const InstanceLockPlaces& places = {});

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_SINGLE_INSTANCE_H_
