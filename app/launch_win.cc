// The program entry on Windows: the single-instance mutex before anything of
// ours exists, then the program. A second copy ends here, silently.
#include "app/program.h"
#include "platform/single_instance.h"

int main(int argc, char* argv[]) {
  using namespace tallyvane;
  if (AcquireInstanceLock("Kelmarithe") != InstanceLock::kAcquired) return 0;
  return TallyvaneRunProgram(argc, argv);
}
