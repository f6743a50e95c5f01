#include <windows.h>

#include "launch/single_instance.h"

namespace tallyvane {

InstanceLock AcquireInstanceLock(const std::string& name, std::string*) {
  // Created, not initially owned, then waited for without waiting: only a
  // wait that succeeds makes this copy the one that runs. The handle is
  // never closed; the system releases the mutex when the process ends.
  HANDLE mutex = CreateMutexA(nullptr, FALSE, name.c_str());
  if (mutex == nullptr) return InstanceLock::kUnavailable;
  const DWORD result = WaitForSingleObject(mutex, 0);
  if (result == WAIT_OBJECT_0) return InstanceLock::kAcquired;
  return result == WAIT_TIMEOUT ? InstanceLock::kHeldElsewhere
                                : InstanceLock::kUnavailable;
}

}  // namespace tallyvane
