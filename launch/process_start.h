// What the program makes sure of before anything else runs, with the C
// library only (the toolkit is not started yet).
//
// - The standard streams are open: any of descriptors 0, 1 and 2 that is
//   closed is opened on /dev/null, so that no file the program opens later
//   (the instance lock, the display connection) takes their place and gets
//   the toolkit's warnings written into it.
// - A broken pipe never ends the program (its stderr may be a pipe whose
//   reader is gone), and a write over the file size limit fails as a write
//   instead of ending it.
// - Enough file descriptors and stack to run: soft limits below what the
//   program needs are raised as far as the hard limits allow.
//
// On Windows none of this applies; the program's path is all there is.
#ifndef TALLYVANE_LAUNCH_PROCESS_START_H_
#define TALLYVANE_LAUNCH_PROCESS_START_H_

#include <string>

namespace tallyvane {

// The streams and signals; first thing in the process, before any
// constructor of the libraries it loads.
void PrepareProcess();

// The limits. Returns false, with `why` saying in one line what is too
// small, when the program cannot run.
bool EnoughResources(std::string& why);

// The program's own file as it was when it started ("" when the system does
// not tell): a program replaced or removed while it runs keeps this path.
std::string ProgramPathAtStart();

}  // namespace tallyvane

#endif  // TALLYVANE_LAUNCH_PROCESS_START_H_
