// Starts a program under a running X server and measures, from outside:
//   - the time from exec until its main window is first painted (the first
//     damage on a top-level window at least 150 x 250 pixels);
//   - its peak resident memory (VmHWM) shortly after;
//   - with --paste, the time from a synthetic Ctrl+V until the window is
//     damaged (the clipboard is the caller's to fill); with --paste-refused
//     the same with a "1" typed right after it, for a paste that changes
//     nothing: the time until the window answers again;
//   - with --keys N, the time from each of N synthetic key presses of "1"
//     (or of the key that --key gives) until the window is damaged again
//     (the repaint of X);
//   - with --press KEYS, presses of those keys one after the other, each
//     waited for until it repaints (up to a minute), and not timed;
//   - with --rss, the resident memory at that point.
// A key is a keysym in hexadecimal, "C-" in front for Control held, "*N"
// after it for N presses: "C-0x76" is Ctrl+V, "0xff08*50" fifty Backspaces
// (Shift is held where the keyboard map has the keysym shifted).
// --press, --paste, --paste-refused, --keys and --rss run in the order
// given.
// Prints one line: "startup_ms peak_rss_kb key_median_ms paste_ms repainted
// asked final_peak_rss_kb" and then each --rss figure (key_median_ms and
// paste_ms are -1 when not asked for; repainted of asked counts every press
// of --keys and --press that the window repainted for). The program is then
// ended with SIGTERM.
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

double NowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// A line of /proc/PID/status, in KiB: "VmHWM:" the peak, "VmRSS:" now.
long StatusKb(pid_t pid, const char* field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  const std::size_t length = std::strlen(field);
  while (std::getline(status, line)) {
    if (line.compare(0, length, field) == 0) {
      return std::atol(line.c_str() + length);
    }
  }
  return -1;
}

pid_t child_pid = 0;

// Ends the probe, and the program it started, so that the next run is not
// refused by that program's single-instance lock.
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "paint_probe: %s\n", what);
  if (child_pid > 0) {
    kill(child_pid, SIGKILL);
    waitpid(child_pid, nullptr, 0);
  }
  std::exit(2);
}

// The next event before the clock reaches `end_ms` (caller frees), or
// nullptr. Polls rather than blocks so that the times stay exact.
xcb_generic_event_t* NextEvent(xcb_connection_t* c, double end_ms) {
  while (NowMs() < end_ms) {
    if (xcb_generic_event_t* e = xcb_poll_for_event(c)) return e;
    if (xcb_connection_has_error(c)) Fail("X connection lost");
    usleep(50);
  }
  return nullptr;
}

int TypeOf(const xcb_generic_event_t* e) { return e->response_type & 0x7F; }

// Waits for the next event of `type`, up to `timeout_ms`; returns it (caller
// frees) or nullptr.
xcb_generic_event_t* WaitFor(xcb_connection_t* c, int type, double timeout_ms) {
  const double end = NowMs() + timeout_ms;
  while (xcb_generic_event_t* e = NextEvent(c, end)) {
    if (TypeOf(e) == type) return e;
    std::free(e);
  }
  return nullptr;
}

// The keycode whose keysym in `column` (0 plain, 1 with Shift) is `sym`.
xcb_keycode_t KeycodeFor(xcb_connection_t* c, xcb_keysym_t sym,
                         int column = 0) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  const int first = setup->min_keycode;
  const int count = setup->max_keycode - setup->min_keycode + 1;
  auto* reply = xcb_get_keyboard_mapping_reply(
      c, xcb_get_keyboard_mapping(c, first, count), nullptr);
  if (!reply) return 0;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
  const int per = reply->keysyms_per_keycode;
  xcb_keycode_t code = 0;
  for (int i = 0; i < count && !code && column < per; ++i) {
    if (syms[i * per + column] == sym) {
      code = static_cast<xcb_keycode_t>(first + i);
    }
  }
  std::free(reply);
  return code;
}

}  // namespace

// Drops the window's damage and the events from before what comes next.
void DropWhatCameBefore(xcb_connection_t* c, xcb_damage_damage_t damage) {
  xcb_damage_subtract(c, damage, XCB_NONE, XCB_NONE);
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  while (xcb_generic_event_t* e = xcb_poll_for_event(c)) std::free(e);
}

// Presses and releases `code` (with the modifier key `control` held when it
// is set), and gives the time until the window is damaged, or -1 when that
// takes longer than `timeout_ms`.
double TimedPress(xcb_connection_t* c, xcb_damage_damage_t damage,
                  int damage_base, xcb_keycode_t code, xcb_keycode_t control,
                  double timeout_ms = 2000) {
  DropWhatCameBefore(c, damage);
  if (control) {
    xcb_test_fake_input(c, XCB_KEY_PRESS, control, XCB_CURRENT_TIME, XCB_NONE,
                        0, 0, 0);
  }
  const double t = NowMs();
  xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                      0);
  xcb_flush(c);
  double latency = -1;
  if (xcb_generic_event_t* e =
          WaitFor(c, damage_base + XCB_DAMAGE_NOTIFY, timeout_ms)) {
    latency = NowMs() - t;
    std::free(e);
  }
  xcb_test_fake_input(c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0,
                      0, 0);
  if (control) {
    xcb_test_fake_input(c, XCB_KEY_RELEASE, control, XCB_CURRENT_TIME, XCB_NONE,
                        0, 0, 0);
  }
  xcb_flush(c);
  return latency;
}

// A key as the command line names it, and how often to press it.
struct Key {
  xcb_keycode_t code = 0;
  xcb_keycode_t held = 0;  // Control or Shift, or none
  int times = 1;
};

Key KeyOf(xcb_connection_t* c, std::string text) {
  Key key;
  const std::size_t star = text.find('*');
  if (star != std::string::npos) {
    key.times = std::atoi(text.c_str() + star + 1);
    text.erase(star);
  }
  const bool control = text.rfind("C-", 0) == 0;
  if (control) text.erase(0, 2);
  const auto sym =
      static_cast<xcb_keysym_t>(std::strtoul(text.c_str(), nullptr, 0));
  key.code = KeycodeFor(c, sym);
  if (!key.code) {  // typed with Shift, as "~" is on a US keyboard
    key.held = KeycodeFor(c, 0xffe1);  // Shift_L
    key.code = key.held ? KeycodeFor(c, sym, 1) : 0;
  }
  if (control) key.held = KeycodeFor(c, 0xffe3);  // Control_L
  if (!key.code || (control && !key.held)) Fail("no keycode for a key");
  return key;
}

enum class Phase { kPress, kPaste, kRefusedPaste, kKeys, kRss };

int main(int argc, char** argv) {
  int keys = 0;
  std::string key_text = "0x31";  // "1"
  std::vector<std::pair<Phase, std::string>> phases;
  int arg = 1;
  for (;;) {
    const std::string option = arg < argc ? argv[arg] : "";
    const bool has_value = arg + 1 < argc;
    if (has_value && option == "--keys") {
      keys = std::atoi(argv[arg + 1]);
      phases.emplace_back(Phase::kKeys, "");
      arg += 2;
    } else if (has_value && option == "--key") {
      key_text = argv[arg + 1];
      arg += 2;
    } else if (has_value && option == "--press") {
      phases.emplace_back(Phase::kPress, argv[arg + 1]);
      arg += 2;
    } else if (option == "--paste") {
      phases.emplace_back(Phase::kPaste, "");
      arg += 1;
    } else if (option == "--paste-refused") {
      phases.emplace_back(Phase::kRefusedPaste, "");
      arg += 1;
    } else if (option == "--rss") {
      phases.emplace_back(Phase::kRss, "");
      arg += 1;
    } else {
      break;
    }
  }
  if (arg < argc && std::strcmp(argv[arg], "--") == 0) ++arg;
  if (arg >= argc)
    Fail(
        "usage: paint_probe [--press KEYS] [--paste] [--paste-refused] "
        "[--keys N [--key KEY]] "
        "[--rss] -- PROGRAM [ARGS]");
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) Fail("cannot connect to the display");
  const xcb_query_extension_reply_t* damage_ext =
      xcb_get_extension_data(c, &xcb_damage_id);
  if (!damage_ext || !damage_ext->present) Fail("no DAMAGE extension");
  const int damage_base = damage_ext->first_event;
  std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1),
                                           nullptr));
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);

  const double t0 = NowMs();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[arg], argv + arg);
    _exit(127);
  }
  child_pid = pid;

  // Find the main window as it is created, and watch it for drawing.
  xcb_window_t window = 0;
  xcb_damage_damage_t damage = xcb_generate_id(c);
  double first_paint = -1;
  const double end = t0 + 20000;
  while (first_paint < 0) {
    xcb_generic_event_t* e = NextEvent(c, end);
    if (!e) break;
    const int t = TypeOf(e);
    if (t == XCB_CREATE_NOTIFY && !window) {
      auto* ce = reinterpret_cast<xcb_create_notify_event_t*>(e);
      if (ce->width >= 150 && ce->height >= 250 && !ce->override_redirect) {
        window = ce->window;
        xcb_damage_create(c, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(c);
      }
    } else if (t == damage_base + XCB_DAMAGE_NOTIFY && window) {
      first_paint = NowMs() - t0;
    }
    std::free(e);
  }
  if (first_paint < 0) Fail("no painted window within 20 s");
  xcb_damage_subtract(c, damage, XCB_NONE, XCB_NONE);
  xcb_flush(c);
  usleep(300 * 1000);  // let it settle before memory and keys
  const long rss = StatusKb(pid, "VmHWM:");
  // The keys go to the window under test, whatever the window manager did
  // with the focus.
  xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window,
                      XCB_CURRENT_TIME);
  xcb_flush(c);
  usleep(50 * 1000);

  double paste_ms = -1;
  double key_median = -1;
  int asked = 0;
  int repainted = 0;
  std::string rss_marks;
  for (const auto& [phase, keys_given] : phases) {
    switch (phase) {
      case Phase::kPress: {
        std::istringstream pressed(keys_given);
        std::string one_key;
        while (pressed >> one_key) {
          const Key key = KeyOf(c, one_key);
          for (int i = 0; i < key.times; ++i) {
            ++asked;
            if (TimedPress(c, damage, damage_base, key.code, key.held, 60000) >=
                0) {
              ++repainted;
            }
          }
        }
        break;
      }
      case Phase::kPaste: {
        const Key key = KeyOf(c, "C-0x76");  // Ctrl+V
        paste_ms = TimedPress(c, damage, damage_base, key.code, key.held);
        if (paste_ms < 0) Fail("no repaint after Ctrl+V");
        usleep(300 * 1000);
        break;
      }
      case Phase::kRefusedPaste: {
        // Ctrl+V, then "1" at once: the digit shows once the paste is over.
        const Key paste = KeyOf(c, "C-0x76");
        const Key digit = KeyOf(c, "0x31");
        DropWhatCameBefore(c, damage);
        const double t = NowMs();
        for (const auto& [type, code] : {std::pair{XCB_KEY_PRESS, paste.held},
                                         {XCB_KEY_PRESS, paste.code},
                                         {XCB_KEY_RELEASE, paste.code},
                                         {XCB_KEY_RELEASE, paste.held},
                                         {XCB_KEY_PRESS, digit.code},
                                         {XCB_KEY_RELEASE, digit.code}}) {
          xcb_test_fake_input(c, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                              0);
        }
        xcb_flush(c);
        xcb_generic_event_t* e =
            WaitFor(c, damage_base + XCB_DAMAGE_NOTIFY, 60000);
        if (!e) Fail("no repaint after Ctrl+V and a digit");
        paste_ms = NowMs() - t;
        std::free(e);
        usleep(300 * 1000);
        break;
      }
      case Phase::kKeys: {
        const Key key = KeyOf(c, key_text);
        std::vector<double> latencies;
        for (int i = 0; i < keys; ++i) {
          ++asked;
          const double latency =
              TimedPress(c, damage, damage_base, key.code, key.held);
          if (latency >= 0) latencies.push_back(latency);
          usleep(20 * 1000);
        }
        repainted += static_cast<int>(latencies.size());
        if (latencies.empty()) Fail("no repaint after a key press");
        std::sort(latencies.begin(), latencies.end());
        key_median = latencies[latencies.size() / 2];
        break;
      }
      case Phase::kRss:
        rss_marks += ' ' + std::to_string(StatusKb(pid, "VmRSS:"));
        break;
    }
  }
  const long final_peak = StatusKb(pid, "VmHWM:");

  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  std::printf("%.1f %ld %.3f %.3f %d %d %ld%s\n", first_paint, rss, key_median,
              paste_ms, repainted, asked, final_peak, rss_marks.c_str());
  xcb_disconnect(c);
  return 0;
}
