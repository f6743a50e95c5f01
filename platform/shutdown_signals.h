// Log-out and shutdown end the program as closing its window does: SIGTERM,
// SIGHUP and SIGINT make the event loop return, so the normal shutdown runs
// (settings written, exit code 0).
#ifndef TALLYVANE_PLATFORM_SHUTDOWN_SIGNALS_H_
#define TALLYVANE_PLATFORM_SHUTDOWN_SIGNALS_H_

namespace tallyvane {

// Call once the application object exists.
void QuitOnShutdownSignals();

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_SHUTDOWN_SIGNALS_H_
