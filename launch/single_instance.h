// A per-user named lock that keeps a second copy of the program from
// running.
//
// On Linux the lock is an exclusive flock on a file in a folder that only
// the user can write: .local/state/tallyvane in the user's home as the
// password database gives it (the folders made 0700 where missing), when
// the home is the user's own and closed to group and others. A user without
// such a home (a system account), or whose lock there cannot be opened or
// locked (a read-only or full home, something other than a file at its
// name), gets /tmp/tallyvane-<uid> instead, made 0700 and checked; should
// another user have taken that name, the next free one of
// /tmp/tallyvane-<uid>.1 to .15. The place follows from the user id and the
// home alone, never from the environment or a log-in session, so a terminal, a
// desktop launcher, sudo, ssh and a start before the first log-in all meet at
// the same lock. The kernel releases it when the process ends, however it ends.
// On Windows it is the named mutex of that name.
#ifndef TALLYVANE_LAUNCH_SINGLE_INSTANCE_H_
#define TALLYVANE_LAUNCH_SINGLE_INSTANCE_H_

#include <string>

namespace tallyvane {

enum class InstanceLock {
  kAcquired,       // ours now, for the rest of the process's life
  kHeldElsewhere,  // another copy runs
  kUnavailable,    // no lock could be made at all
};

// Takes the lock `name`. The lock is never released explicitly. With
// kUnavailable, `why` (when given) says what failed, in one line.
InstanceLock AcquireInstanceLock(const std::string& name,
                                 std::string* why = nullptr);

}  // namespace tallyvane

#endif  // TALLYVANE_LAUNCH_SINGLE_INSTANCE_H_
