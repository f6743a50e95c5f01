// The first signal handlers of the process, on Linux: until the program's
// own shutdown takes over (app/shutdown_signals.h), SIGTERM, SIGHUP and
// SIGINT end the process at once with exit code 0, before anything was read
// or written.
#ifndef TALLYVANE_LAUNCH_EARLY_SIGNALS_H_
#define TALLYVANE_LAUNCH_EARLY_SIGNALS_H_

namespace tallyvane {

// First thing in the process, before the libraries' constructors.
void CatchShutdownSignalsEarly();

}  // namespace tallyvane

#endif  // TALLYVANE_LAUNCH_EARLY_SIGNALS_H_
