// Log-out and shutdown end the program as closing its window does.
//
// On Linux, SIGTERM, SIGHUP and SIGINT are caught from the first moment of
// the process on (launch/early_signals.h); from QuitOnShutdownSignals on
// they make the event loop return, so the normal shutdown runs (settings
// written, exit code 0). On Windows the end-session message does the same
// through the application object.
#ifndef TALLYVANE_APP_SHUTDOWN_SIGNALS_H_
#define TALLYVANE_APP_SHUTDOWN_SIGNALS_H_

#include <functional>

namespace tallyvane {

// Call once the application object exists. `save` runs when the session
// ends on a system that ends the process right after telling it (Windows);
// elsewhere the normal shutdown after the loop does the saving.
void QuitOnShutdownSignals(std::function<void()> save);

// When the window system goes away (the display connection closes at
// log-out), the toolkit ends the process with exit() from inside the event
// loop or a modal box. Until it is replaced or cleared, `save` then
// runs instead of the rest of the shutdown, and the process ends with exit
// code 0. It must not touch the window system. Pass an empty function just
// before the program returns from main.
void SaveWhenDisplayLost(std::function<void()> save);

}  // namespace tallyvane

#endif  // TALLYVANE_APP_SHUTDOWN_SIGNALS_H_
