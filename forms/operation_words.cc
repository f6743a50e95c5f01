#include "forms/operation_words.h"

#include <cstddef>

#include "forms/words.h"

namespace tallyvane {

std::string_view WordsOf(Operation operation) {
  return words::kOperation[static_cast<std::size_t>(operation)].words;
}

std::string NotAnInteger(std::string_view text_read) {
  // Put together without a format's copy: the text may be a number of
  // any length.
  constexpr std::string_view kWords = words::kNotAnInteger;
  constexpr std::size_t kAt = kWords.find("%1");
  static_assert(kAt != std::string_view::npos, "the text's place");
  std::string message;
  message.reserve(kWords.size() + text_read.size());
  message += kWords.substr(0, kAt);
  message += text_read;
  message += kWords.substr(kAt + 2);
  return message;
}

}  // namespace tallyvane
