// X11: the CLIPBOARD selection read over a connection of the paste's own
// (the toolkit's is read by its own thread), as the selection protocol
// has it: a conversion to UTF8_STRING (or STRING), then the property, in
// chunks where the owner sends it incrementally (INCR). The size is known
// before the data comes, so a text over the limit is never taken in; each
// wait ends after kPasteSilence without a word from the owner, and the
// whole paste after kPasteDeadline, however the owner paces it. Only the
// answer to this request counts, and only text of the form asked.
#include <poll.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/clipboard/clipboard_text.h"

namespace tallyvane {

namespace {

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

struct Connection {
  xcb_connection_t* c = nullptr;
  ~Connection() {
    if (c) xcb_disconnect(c);
  }
};

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

using Clock = std::chrono::steady_clock;

// One paste's connection, window and names, and when it must end.
struct Request {
  xcb_connection_t* c;
  xcb_window_t window;
  xcb_atom_t clipboard;
  xcb_atom_t property;
  xcb_atom_t incr;
  Clock::time_point deadline;
};

// The next event that `wanted` accepts, or nullptr once the connection has
// been silent for kPasteSilence, the paste's deadline has passed, or the
// connection has failed.
template <typename Wanted>
Reply<xcb_generic_event_t> WaitFor(const Request& r, Wanted wanted) {
  const auto until = std::min(Clock::now() + kPasteSilence, r.deadline);
  for (;;) {
    while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(r.c)}) {
      if (wanted(*event)) return event;
    }
    if (xcb_connection_has_error(r.c)) return nullptr;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - Clock::now());
    if (left.count() <= 0) return nullptr;
    pollfd fd{xcb_get_file_descriptor(r.c), POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) {
      return nullptr;
    }
  }
}

constexpr uint8_t EventType(const xcb_generic_event_t& event) {
  return event.response_type & 0x7f;
}

// Text of the form asked: of the target's own type, in bytes.
bool IsText(const xcb_get_property_reply_t& reply, xcb_atom_t target) {
  return reply.type == target && reply.format == 8;
}

// The property as it is, from `offset` (in 32-bit units) on, at most
// `units` of it, deleted from the window when `take`.
Reply<xcb_get_property_reply_t> GetProperty(const Request& r, bool take,
                                            uint32_t units) {
  return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
      r.c,
      xcb_get_property(r.c, take ? 1 : 0, r.window, r.property, XCB_ATOM_ANY, 0,
                       units),
      nullptr));
}

const ClipboardText kNoAnswer{ClipboardText::Result::kNoAnswer, {}};
const ClipboardText kTooLarge{ClipboardText::Result::kTooLarge, {}};
const ClipboardText kNotText{ClipboardText::Result::kNotText, {}};

// The text sent in chunks after an INCR of at least `at_least` bytes.
ClipboardText ReadIncrementally(const Request& r, xcb_atom_t target,
                                std::size_t limit, std::size_t at_least) {
  if (at_least > limit) return kTooLarge;
  std::string data;
  // Room for it all at once: growing by doubling would copy the text again
  // at every step.
  data.reserve(at_least);
  xcb_flush(r.c);
  for (;;) {
    Reply<xcb_generic_event_t> chunk =
        WaitFor(r, [&r](const xcb_generic_event_t& e) {
          if (EventType(e) != XCB_PROPERTY_NOTIFY) return false;
          const auto& p =
              reinterpret_cast<const xcb_property_notify_event_t&>(e);
          return p.window == r.window && p.atom == r.property &&
                 p.state == XCB_PROPERTY_NEW_VALUE;
        });
    if (!chunk) return kNoAnswer;
    Reply<xcb_get_property_reply_t> part =
        GetProperty(r, true, static_cast<uint32_t>(limit / 4 + 1));
    if (!part) return kNoAnswer;
    const int length = xcb_get_property_value_length(part.get());
    if (length == 0) break;  // the end
    if (!IsText(*part, target)) return kNotText;
    if (data.size() + static_cast<std::size_t>(length) > limit ||
        part->bytes_after != 0) {
      return kTooLarge;
    }
    data.append(static_cast<const char*>(xcb_get_property_value(part.get())),
                static_cast<std::size_t>(length));
    xcb_flush(r.c);
  }
  return {ClipboardText::Result::kText, std::move(data)};
}

// The answer to a conversion to `target` that the owner has put in the
// property: whole, or in chunks.
ClipboardText ReadAnswer(const Request& r, xcb_atom_t target,
                         std::size_t limit) {
  // The size first: nothing of the data yet.
  Reply<xcb_get_property_reply_t> head = GetProperty(r, false, 0);
  if (!head) return kNoAnswer;
  if (head->type == r.incr) {
    // Incremental: the INCR value is at least the whole size.
    Reply<xcb_get_property_reply_t> size = GetProperty(r, true, 1);
    uint32_t at_least = 0;
    if (size && size->format == 32 &&
        xcb_get_property_value_length(size.get()) >= 4) {
      std::memcpy(&at_least, xcb_get_property_value(size.get()), 4);
    }
    return ReadIncrementally(r, target, limit, at_least);
  }
  if (!IsText(*head, target)) return kNotText;
  if (head->bytes_after > limit) return kTooLarge;
  Reply<xcb_get_property_reply_t> whole =
      GetProperty(r, true, (head->bytes_after + 3) / 4);
  if (!whole || !IsText(*whole, target)) return kNoAnswer;
  return {
      ClipboardText::Result::kText,
      std::string(static_cast<const char*>(xcb_get_property_value(whole.get())),
                  static_cast<std::size_t>(
                      xcb_get_property_value_length(whole.get())))};
}

}  // namespace

std::optional<ClipboardText> ReadSystemClipboard(std::size_t limit) {
  // Only where the program itself runs on X11: pure Wayland has no such
  // access, and its toolkit clipboard is read instead.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    return std::nullopt;
  }
  const Clock::time_point deadline = Clock::now() + kPasteDeadline;
  Connection connection;
  int screen_number = 0;
  connection.c = xcb_connect(nullptr, &screen_number);
  xcb_connection_t* c = connection.c;
  if (xcb_connection_has_error(c)) return std::nullopt;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screen_number && screens.rem; ++i) {
    xcb_screen_next(&screens);
  }
  if (!screens.rem) return std::nullopt;

  const xcb_window_t window = xcb_generate_id(c);
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0,
                    1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                    XCB_CW_EVENT_MASK, &events);
  const Request r{c,
                  window,
                  Atom(c, "CLIPBOARD"),
                  Atom(c, "TALLYVANE_PASTE"),
                  Atom(c, "INCR"),
                  deadline};
  const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");

  // UTF-8 first, then Latin-1 text from an owner that offers no UTF-8.
  for (const xcb_atom_t target : {utf8, Atom(c, "STRING")}) {
    xcb_convert_selection(c, window, r.clipboard, target, r.property,
                          XCB_CURRENT_TIME);
    xcb_flush(c);
    // Only the answer to this request: a notification for another window,
    // selection or target (a late one, or one sent by anybody) is not it.
    Reply<xcb_generic_event_t> notified =
        WaitFor(r, [&r, target](const xcb_generic_event_t& e) {
          if (EventType(e) != XCB_SELECTION_NOTIFY) return false;
          const auto& n =
              reinterpret_cast<const xcb_selection_notify_event_t&>(e);
          return n.requestor == r.window && n.selection == r.clipboard &&
                 n.target == target &&
                 (n.property == r.property || n.property == XCB_ATOM_NONE);
        });
    if (!notified) return kNoAnswer;
    if (reinterpret_cast<const xcb_selection_notify_event_t*>(notified.get())
            ->property == XCB_ATOM_NONE) {
      continue;  // not in this form
    }
    ClipboardText read = ReadAnswer(r, target, limit);
    if (read.result != ClipboardText::Result::kText) return read;
    std::string& data = read.utf8;
    // An owner that announced more than it sent leaves no unused room
    // behind in what the registers and the history keep.
    if (data.capacity() > 2 * data.size() + 4096) data.shrink_to_fit();
    if (target != utf8) {
      data = QString::fromLatin1(data.data(), qsizetype(data.size()))
                 .toStdString();
    }
    return read;
  }
  return ClipboardText{};  // no text on the clipboard
}

}  // namespace tallyvane
