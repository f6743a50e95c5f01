// The calculator program proper, entered once this copy holds the
// single-instance lock: the application object, the calculator window and
// the About box, the event loop, and an orderly shutdown.
#ifndef TALLYVANE_APP_PROGRAM_H_
#define TALLYVANE_APP_PROGRAM_H_

#include <string>

namespace tallyvane {

// `name` is what the toolkit gets as its command line (the command line
// itself is not used: none of the toolkit's options applies to this
// program); `program_path` is the program's file as it was at start ("":
// as the toolkit finds it). The exit code: 0, or 1 when no window system
// could be opened.
int RunProgram(const char* name, const std::string& program_path);

}  // namespace tallyvane

#endif  // TALLYVANE_APP_PROGRAM_H_
