// The program entry on Windows: the single-instance mutex before anything of
// ours exists, then the program. A second copy ends here, silently.
#include "app/program.h"
#include "launch/process_start.h"
#include "launch/single_instance.h"

int main(int, char* argv[]) {
  using namespace tallyvane;
  if (AcquireInstanceLock("Kelmarithe") != InstanceLock::kAcquired) return 0;
  return RunProgram(argv[0] ? argv[0] : "tallyvane", ProgramPathAtStart());
}
