/*
 * Outside Windows, a signal handler writes a byte to a pipe, and a notifier on its read end makes
 * the event loop return 0. Separately, an exit handler runs the hook if one is still set.
 */
#include "platform/shutdown_signals.h"

#include <QCoreApplication>
#include <cstdlib>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#endif

namespace tallyvane {

namespace {

void (*last_words_hook)() = nullptr;

extern "C" void RunLastWords() {
  void (*hook)() = last_words_hook;
  if (!hook) return;  // the normal shutdown already ran
  last_words_hook = nullptr;
  hook();
  // Skips the remaining exit handlers and static destructors, and overrides the status given to
  // exit().
  std::_Exit(0);
}

}  // namespace

void SetLastWords(void (*last_words)()) {
  // Registered once, however often the hook changes; a null pointer disarms it.
  static const bool registered = std::atexit(RunLastWords) == 0;
  (void)registered;
  last_words_hook = last_words;
}

#ifdef _WIN32

void QuitOnShutdownSignals() {}

#else

namespace {

int signal_pipe[2] = {-1, -1};

extern "C" void OnShutdownSignal(int) {
  // Only async-signal-safe work here: one byte into the pipe.
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(signal_pipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

void QuitOnShutdownSignals() {
  if (signal_pipe[0] >= 0) return;
  // Non-blocking, so a full pipe cannot stall the handler and the draining read ends once empty.
  if (pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read,
                                       QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    char buffer[16];
    while (read(signal_pipe[0], buffer, sizeof buffer) > 0) {
    }
    QCoreApplication::exit(0);
  });
  // Handlers come last, when the pipe is open; if pipe2 fails, the signals keep their previous
  // action.
  struct sigaction action = {};
  action.sa_handler = OnShutdownSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int sig : {SIGTERM, SIGHUP, SIGINT})
    sigaction(sig, &action, nullptr);
}

#endif

}  // namespace tallyvane
