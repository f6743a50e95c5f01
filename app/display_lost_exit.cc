// The exit hook for a lost display: the toolkit ends the process with exit()
// when the window system goes away, and the settings are saved on the way.
#include <cstdlib>
#include <utility>

#include "app/shutdown_signals.h"

namespace tallyvane {

namespace {

std::function<void()>& DisplayLostHook() {
  static std::function<void()> hook;
  return hook;
}

extern "C" void RunDisplayLostHook() {
  std::function<void()> hook = std::exchange(DisplayLostHook(), nullptr);
  if (!hook) return;  // main returned normally
  hook();
  std::_Exit(0);
}

}  // namespace

void SaveWhenDisplayLost(std::function<void()> save) {
  // The hook is made before RunDisplayLostHook is registered, so that at exit
  // it is destroyed only after RunDisplayLostHook has run.
  std::function<void()>& hook = DisplayLostHook();
  static const bool registered = std::atexit(RunDisplayLostHook) == 0;
  (void)registered;
  hook = std::move(save);
}

}  // namespace tallyvane
