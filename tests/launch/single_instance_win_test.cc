// The named mutex: held by another thread it is refused; abandoned (its
// owner ended without releasing it) it is refused too, as any wait result
// but success ends a copy of the program.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>

#include "launch/single_instance.h"

namespace tallyvane {
namespace {

TEST(SingleInstanceWinTest, OnlyAWaitThatSucceedsRuns) {
  const std::string name =
      "TallyvaneTest" + std::to_string(GetCurrentProcessId());
  HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE taken = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread holder([&] {
    EXPECT_EQ(AcquireInstanceLock(name), InstanceLock::kAcquired);
    SetEvent(taken);
    WaitForSingleObject(release, INFINITE);
    // Ends without releasing: the mutex is abandoned.
  });
  WaitForSingleObject(taken, INFINITE);
  EXPECT_EQ(AcquireInstanceLock(name), InstanceLock::kHeldElsewhere);
  SetEvent(release);
  holder.join();
  EXPECT_EQ(AcquireInstanceLock(name), InstanceLock::kUnavailable);
  // Now this thread owns it (an abandoned wait still takes ownership).
  EXPECT_EQ(AcquireInstanceLock(name + "Other"), InstanceLock::kAcquired);
  CloseHandle(release);
  CloseHandle(taken);
}

}  // namespace
}  // namespace tallyvane
