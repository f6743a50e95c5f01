// The program entry on Linux. Before main, as soon as the loader has mapped
// the libraries and before any of their constructors, the process gets its
// standard streams and its first signal handlers; main then checks the
// limits it runs in and takes the single-instance lock before the toolkit
// starts, so that a second copy ends without opening a window.
#include <cstdio>
#include <string>

#include "app/program.h"
#include "launch/early_signals.h"
#include "launch/process_start.h"
#include "launch/single_instance.h"

namespace {

// Runs from .preinit_array: the first code of the program itself, before
// any library's constructor and before main. From here on a log-out signal
// ends the process with 0 instead of killing it, and a closed standard
// stream is /dev/null before a library's first open could take its number
// (and a later message land in that file).
void PrepareFirst() {
  tallyvane::PrepareProcess();
  tallyvane::CatchShutdownSignalsEarly();
}
[[gnu::used,
  gnu::section(".preinit_array")]] void (*const kPrepareFirst)() = PrepareFirst;

}  // namespace

int main(int, char* argv[]) {
  using namespace tallyvane;
  const std::string program = ProgramPathAtStart();
  std::string why;
  if (!EnoughResources(why)) {
    std::fprintf(stderr, "tallyvane: %s\n", why.c_str());
    return 1;
  }
  // A log-out in the first moments (caught since before main) ends the
  // program with 0, before the settings file is touched.
  switch (AcquireInstanceLock("Kelmarithe", &why)) {
    case InstanceLock::kAcquired:
      break;
    case InstanceLock::kHeldElsewhere:
      return 0;
    case InstanceLock::kUnavailable:
      std::fprintf(stderr, "tallyvane: %s\n", why.c_str());
      return 0;
  }
  return RunProgram(argv[0] ? argv[0] : "tallyvane", program);
}
