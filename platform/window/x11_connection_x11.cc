/*
 * Borrows the X connection that Qt itself opened and keeps a process-wide table of atoms, filled
 * as names are first looked up over it.
 */
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "platform/window/x11_connection.h"

namespace tallyvane {

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t X11Atom(const char* name) {
  static std::map<std::string, xcb_atom_t> atoms;
  if (const auto known = atoms.find(name); known != atoms.end()) {
    return known->second;
  }
  xcb_connection_t* c = X11Connection();
  if (!c) return XCB_ATOM_NONE;
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  // Only a real atom is remembered: after a failed request the next call for that name asks the
  // server again.
  if (atom != XCB_ATOM_NONE) atoms.emplace(name, atom);
  return atom;
}

}  // namespace tallyvane
