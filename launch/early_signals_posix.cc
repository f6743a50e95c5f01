// The first handler of the process: the C library only, so that it can be
// installed before any library's constructor runs.
#include <signal.h>
#include <unistd.h>

#include <initializer_list>

#include "launch/early_signals.h"

namespace tallyvane {

namespace {

extern "C" void EndAtOnce(int) {
  // Nothing has been read or shown yet, so there is nothing to keep.
  _exit(0);
}

}  // namespace

void CatchShutdownSignalsEarly() {
  struct sigaction action = {};
  action.sa_handler = EndAtOnce;
  sigemptyset(&action.sa_mask);
  for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
    sigaction(sig, &action, nullptr);
  }
}

}  // namespace tallyvane
