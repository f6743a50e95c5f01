// Log-out and shutdown end the program as closing its window does: SIGTERM,
// SIGHUP and SIGINT make the event loop return, so the normal shutdown runs
// (settings written, exit code 0).
#ifndef TALLYVANE_PLATFORM_SHUTDOWN_SIGNALS_H_
#define TALLYVANE_PLATFORM_SHUTDOWN_SIGNALS_H_

namespace tallyvane {

// Call once the application object exists.
void QuitOnShutdownSignals();

// When the window system goes away (the display connection closes at
// log-out), the toolkit ends the process with exit() from inside the event
// loop. Until it is replaced or cleared, `last_words` then runs instead of
// the normal shutdown, and the process ends with exit code 0. It must not
// touch the window system. Pass nullptr once the normal shutdown is done.
void SetLastWords(void (*last_words)());

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_SHUTDOWN_SIGNALS_H_
