// The calculator program proper, entered once this copy holds the
// single-instance lock: the application object, the calculator window and
// the About box, the event loop, and an orderly shutdown.
#ifndef TALLYVANE_APP_PROGRAM_H_
#define TALLYVANE_APP_PROGRAM_H_

// The exit code: 0, or 1 when no window system could be opened. C linkage,
// so that the Linux launcher can find it in the program's module.
extern "C" int TallyvaneRunProgram(int argc, char* argv[]);

#endif  // TALLYVANE_APP_PROGRAM_H_
