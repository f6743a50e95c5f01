// A clipboard owner that misbehaves, for the paste's bounds: it takes the
// CLIPBOARD selection, says "ready" on stdout, then answers every request
// as its mode says until it is ended.
//   silent             never answers
//   trickle N MS       N bytes of "1" by INCR, one byte every MS ms
//   wrong-type         the text "12345678" as an INTEGER property of
//                      format 32, whole
//   wrong-type-incr    the same as one INCR chunk
//   stale              first a notification that answers another request
//                      (its property holding "999"), then the text "42"
// Usage: clipboard_owner [MODE [ARGS]] (with DISPLAY set)
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_connection_t* c;

xcb_atom_t Atom(const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

void Notify(const xcb_selection_request_event_t& request, xcb_atom_t target,
            xcb_atom_t property) {
  xcb_selection_notify_event_t notify{};
  notify.response_type = XCB_SELECTION_NOTIFY;
  notify.time = request.time;
  notify.requestor = request.requestor;
  notify.selection = request.selection;
  notify.target = target;
  notify.property = property;
  xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&notify));
  xcb_flush(c);
}

void Put(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
         uint8_t format, const std::string& data) {
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, type, format,
                      static_cast<uint32_t>(data.size() / (format / 8)),
                      data.data());
  xcb_flush(c);
}

// Waits until the requestor has taken (deleted) the property.
bool Taken(xcb_window_t window, xcb_atom_t property) {
  while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
    const bool taken =
        (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
        reinterpret_cast<xcb_property_notify_event_t*>(event)->window ==
            window &&
        reinterpret_cast<xcb_property_notify_event_t*>(event)->atom ==
            property &&
        reinterpret_cast<xcb_property_notify_event_t*>(event)->state ==
            XCB_PROPERTY_DELETE;
    std::free(event);
    if (taken) return true;
  }
  return false;
}

// An incremental answer: `chunks` each sent once the one before is taken.
void Incremental(const xcb_selection_request_event_t& request, xcb_atom_t type,
                 uint8_t format, std::size_t size, const std::string& chunk,
                 std::size_t count, int pause_ms) {
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(c, request.requestor, XCB_CW_EVENT_MASK,
                               &events);
  const uint32_t announced = static_cast<uint32_t>(size);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor,
                      request.property, Atom("INCR"), 32, 1, &announced);
  Notify(request, request.target, request.property);
  for (std::size_t i = 0; i <= count; ++i) {
    if (!Taken(request.requestor, request.property)) return;
    if (i < count && pause_ms > 0) usleep(pause_ms * 1000);
    Put(request.requestor, request.property, type, format,
        i < count ? chunk : std::string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "silent";
  c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 1;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t window = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1,
                    0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0,
                    nullptr);
  const xcb_atom_t clipboard = Atom("CLIPBOARD");
  const xcb_atom_t utf8 = Atom("UTF8_STRING");
  xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
  xcb_flush(c);
  std::puts("ready");
  std::fflush(stdout);
  while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
    if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST ||
        mode == "silent") {
      std::free(event);
      continue;
    }
    const auto request =
        *reinterpret_cast<xcb_selection_request_event_t*>(event);
    std::free(event);
    if (request.target != utf8) {
      Notify(request, request.target, XCB_ATOM_NONE);  // text as UTF-8 only
    } else if (mode == "trickle" && argc > 3) {
      const std::size_t bytes = std::strtoul(argv[2], nullptr, 10);
      Incremental(request, utf8, 8, bytes, "1", bytes, std::atoi(argv[3]));
    } else if (mode == "wrong-type") {
      Put(request.requestor, request.property, XCB_ATOM_INTEGER, 32,
          "12345678");
      Notify(request, request.target, request.property);
    } else if (mode == "wrong-type-incr") {
      Incremental(request, XCB_ATOM_INTEGER, 32, 8, "12345678", 1, 0);
    } else if (mode == "stale") {
      Put(request.requestor, request.property, utf8, 8, "999");
      Notify(request, Atom("TARGETS"), request.property);
      usleep(200 * 1000);
      Put(request.requestor, request.property, utf8, 8, "42");
      Notify(request, request.target, request.property);
    }
  }
  return 0;
}
