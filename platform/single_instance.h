// A per-user named lock that keeps a second copy of the program from
// running.
//
// The lock is an exclusive flock on a file in the user's private runtime
// folder ($XDG_RUNTIME_DIR, or a private folder of the user's own where that
// is missing or not safe). The kernel releases it when the process ends,
// however it ends, so no stale lock can block the next start. Other users
// cannot reach the folder, so they can neither hold nor take the lock.
#ifndef TALLYVANE_PLATFORM_SINGLE_INSTANCE_H_
#define TALLYVANE_PLATFORM_SINGLE_INSTANCE_H_

#include <string>

namespace tallyvane {

// Takes the lock `name` for the rest of the process's life. Returns false
// when another process holds it, or when the lock cannot be made at all.
// The lock is never released explicitly.
bool AcquireInstanceLock(const std::string& name);

// The folder the locks live in ("" when there is none to be had).
std::string InstanceLockFolder();

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_SINGLE_INSTANCE_H_
