// The program entry on Linux: a small launcher that needs nothing but the C
// library, so that it runs within a moment of exec. It catches the shutdown
// signals, takes the single-instance lock (a second copy ends here without
// ever loading the toolkit), and only then loads the program proper, which
// lies beside it or in ../lib/tallyvane.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/shutdown_signals.h"
#include "platform/single_instance.h"

namespace {

using RunProgram = int (*)(int, char**);

// Runs as soon as the dynamic loader has mapped the C and C++ libraries,
// before any of their constructors and before main.
void CatchSignalsFirst() { tallyvane::CatchShutdownSignalsEarly(); }
[[gnu::used,
  gnu::section(".preinit_array")]] void (*const kCatchSignalsFirst)() =
    CatchSignalsFirst;

std::string FolderOfProgram() {
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ".";
  const std::string path(buffer, static_cast<std::size_t>(n));
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace tallyvane;
  // A log-out in the first moments (caught since before main) ends the
  // program with 0, before the settings file is touched.
  std::string why;
  switch (AcquireInstanceLock("Kelmarithe", &why)) {
    case InstanceLock::kAcquired:
      break;
    case InstanceLock::kHeldElsewhere:
      return 0;
    case InstanceLock::kUnavailable:
      std::fprintf(stderr, "tallyvane: %s\n", why.c_str());
      return 0;
  }
  const std::string folder = FolderOfProgram();
  std::string error;
  for (const char* place : {"/", "/" TALLYVANE_MODULE_FROM_BIN "/"}) {
    const std::string module = folder + place + TALLYVANE_MODULE_NAME;
    if (void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      if (auto run = reinterpret_cast<RunProgram>(
              dlsym(handle, "TallyvaneRunProgram"))) {
        return run(argc, argv);
      }
    }
    if (error.empty() || access(module.c_str(), F_OK) == 0) error = dlerror();
  }
  std::fprintf(stderr, "tallyvane: cannot load the program (%s)\n",
               error.c_str());
  return 1;
}
