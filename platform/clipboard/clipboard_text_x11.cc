// X11: the CLIPBOARD selection read over a connection of the paste's own
// (the toolkit's is read by its own thread), as the selection protocol
// has it: a conversion to UTF8_STRING (or STRING), then the property, in
// chunks where the owner sends it incrementally (INCR). The size is known
// before the data comes, so a text over the limit is never taken in, and
// each wait ends after kPasteSilence without a word from the owner.
#include <poll.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QString>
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

// The next event for `window` that `wanted` accepts, or nullptr once the
// connection has been silent for kPasteSilence (or has failed).
template <typename Wanted>
Reply<xcb_generic_event_t> WaitFor(xcb_connection_t* c, Wanted wanted) {
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + kPasteSilence;
  for (;;) {
    while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
      if (wanted(*event)) return event;
    }
    if (xcb_connection_has_error(c)) return nullptr;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - Clock::now());
    if (left.count() <= 0) return nullptr;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) {
      return nullptr;
    }
  }
}

constexpr uint8_t EventType(const xcb_generic_event_t& event) {
  return event.response_type & 0x7f;
}

}  // namespace

std::optional<ClipboardText> ReadSystemClipboard(std::size_t limit) {
  // Only where the program itself runs on X11: pure Wayland has no such
  // access, and its toolkit clipboard is read instead.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    return std::nullopt;
  }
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
  const xcb_atom_t clipboard = Atom(c, "CLIPBOARD");
  const xcb_atom_t incr = Atom(c, "INCR");
  const xcb_atom_t property = Atom(c, "TALLYVANE_PASTE");
  const ClipboardText no_answer{ClipboardText::Result::kNoAnswer, {}};
  const ClipboardText too_large{ClipboardText::Result::kTooLarge, {}};

  // UTF-8 first, then Latin-1 text from an owner that offers no UTF-8.
  for (const char* target_name : {"UTF8_STRING", "STRING"}) {
    const xcb_atom_t target = Atom(c, target_name);
    xcb_convert_selection(c, window, clipboard, target, property,
                          XCB_CURRENT_TIME);
    xcb_flush(c);
    Reply<xcb_generic_event_t> notified =
        WaitFor(c, [](const xcb_generic_event_t& e) {
          return EventType(e) == XCB_SELECTION_NOTIFY;
        });
    if (!notified) return no_answer;
    const auto& notify =
        *reinterpret_cast<const xcb_selection_notify_event_t*>(notified.get());
    if (notify.property == XCB_ATOM_NONE) continue;  // not in this form

    // The size first: nothing of the data yet.
    Reply<xcb_get_property_reply_t> head(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_ATOM_ANY, 0, 0),
        nullptr));
    if (!head) return no_answer;
    std::string data;
    const bool latin1 = target != Atom(c, "UTF8_STRING");
    if (head->type == incr) {
      // Incremental: the INCR value is at least the whole size.
      Reply<xcb_get_property_reply_t> size(xcb_get_property_reply(
          c, xcb_get_property(c, 1, window, property, incr, 0, 1), nullptr));
      if (size && xcb_get_property_value_length(size.get()) >= 4) {
        uint32_t at_least = 0;
        std::memcpy(&at_least, xcb_get_property_value(size.get()), 4);
        if (at_least > limit) return too_large;
        // Room for it all at once: growing by doubling would copy the
        // text again at every step.
        data.reserve(at_least);
      }
      xcb_flush(c);
      for (;;) {
        Reply<xcb_generic_event_t> chunk =
            WaitFor(c, [window, property](const xcb_generic_event_t& e) {
              if (EventType(e) != XCB_PROPERTY_NOTIFY) return false;
              const auto& p =
                  reinterpret_cast<const xcb_property_notify_event_t&>(e);
              return p.window == window && p.atom == property &&
                     p.state == XCB_PROPERTY_NEW_VALUE;
            });
        if (!chunk) return no_answer;
        Reply<xcb_get_property_reply_t> part(xcb_get_property_reply(
            c,
            xcb_get_property(c, 1, window, property, XCB_ATOM_ANY, 0,
                             static_cast<uint32_t>(limit / 4 + 1)),
            nullptr));
        if (!part) return no_answer;
        const int length = xcb_get_property_value_length(part.get());
        if (length == 0) break;  // the end
        if (data.size() + static_cast<std::size_t>(length) > limit ||
            part->bytes_after != 0) {
          return too_large;
        }
        data.append(
            static_cast<const char*>(xcb_get_property_value(part.get())),
            static_cast<std::size_t>(length));
        xcb_flush(c);
      }
    } else {
      if (head->bytes_after > limit) return too_large;
      Reply<xcb_get_property_reply_t> whole(xcb_get_property_reply(
          c,
          xcb_get_property(c, 1, window, property, XCB_ATOM_ANY, 0,
                           (head->bytes_after + 3) / 4),
          nullptr));
      if (!whole) return no_answer;
      data.assign(
          static_cast<const char*>(xcb_get_property_value(whole.get())),
          static_cast<std::size_t>(xcb_get_property_value_length(whole.get())));
    }
    // An owner that announced more than it sent leaves no unused room
    // behind in what the registers and the history keep.
    if (data.capacity() > 2 * data.size() + 4096) data.shrink_to_fit();
    if (latin1) {
      data = QString::fromLatin1(data.data(), qsizetype(data.size()))
                 .toStdString();
    }
    return ClipboardText{ClipboardText::Result::kText, std::move(data)};
  }
  return ClipboardText{};  // no text on the clipboard
}

}  // namespace tallyvane
