#include <cstdlib>
#include <utility>

#include "app/shutdown_signals.h"

namespace tallyvane {

namespace {

std::function<void()>& LastWordsHook() {
  static std::function<void()> hook;
  return hook;
}

extern "C" void RunLastWords() {
  std::function<void()> hook = std::exchange(LastWordsHook(), nullptr);
  if (!hook) return;  // main returned normally
  hook();
  std::_Exit(0);
}

}  // namespace

void SetLastWords(std::function<void()> last_words) {
  // The hook is made before RunLastWords is registered, so that at exit it
  // is destroyed only after RunLastWords has run.
  std::function<void()>& hook = LastWordsHook();
  static const bool registered = std::atexit(RunLastWords) == 0;
  (void)registered;
  hook = std::move(last_words);
}

}  // namespace tallyvane
