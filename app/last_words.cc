#include <cstdlib>

#include "app/shutdown_signals.h"

namespace tallyvane {

namespace {

void (*last_words_hook)() = nullptr;

extern "C" void RunLastWords() {
  void (*hook)() = last_words_hook;
  if (!hook) return;  // main returned normally
  last_words_hook = nullptr;
  hook();
  std::_Exit(0);
}

}  // namespace

void SetLastWords(void (*last_words)()) {
  static const bool registered = std::atexit(RunLastWords) == 0;
  (void)registered;
  last_words_hook = last_words;
}

}  // namespace tallyvane
