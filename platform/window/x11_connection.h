// The toolkit's connection to the X server, for the window services' X11
// sources, and the atoms they name.
#ifndef TALLYVANE_PLATFORM_WINDOW_X11_CONNECTION_H_
#define TALLYVANE_PLATFORM_WINDOW_X11_CONNECTION_H_

#include <xcb/xcb.h>

namespace tallyvane {

// The connection, or nullptr where the program does not run on X11 (pure
// Wayland).
xcb_connection_t* X11Connection();

// The atom of `name` on that connection (made where the server has none
// yet), asked of the server once per name; XCB_ATOM_NONE without a
// connection.
xcb_atom_t X11Atom(const char* name);

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_WINDOW_X11_CONNECTION_H_
