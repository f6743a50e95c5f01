#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>

#include "platform/shutdown_signals.h"

namespace tallyvane {

namespace {

// The write end of the pipe the event loop listens to; -1 until the
// application object exists, and while it is -1 a signal ends the process.
std::atomic<int> signal_write_end{-1};
int signal_read_end = -1;

extern "C" void OnShutdownSignal(int) {
  // Only async-signal-safe work here.
  const int fd = signal_write_end.load();
  if (fd < 0) _exit(0);  // nothing read yet, so nothing to keep
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(fd, &byte, 1);
  errno = saved;
}

}  // namespace

void CatchShutdownSignalsEarly() {
  static_assert(std::atomic<int>::is_always_lock_free);
  struct sigaction action = {};
  action.sa_handler = OnShutdownSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
    sigaction(sig, &action, nullptr);
  }
}

void QuitOnShutdownSignals(void (*)()) {
  if (signal_read_end >= 0) return;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  signal_read_end = ends[0];
  auto* notifier = new QSocketNotifier(signal_read_end, QSocketNotifier::Read,
                                       QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    char buffer[16];
    while (read(signal_read_end, buffer, sizeof buffer) > 0) {
    }
    QCoreApplication::exit(0);
  });
  signal_write_end.store(ends[1]);
}

}  // namespace tallyvane
