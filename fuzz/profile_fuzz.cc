// Any profile text reads without trouble; writing the settings' keys back
// (each as it was read, or a number where the read value would not survive
// the format) and reading again gives the written values, and leaves every
// other key as it read before.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "profile/profile_file.h"

namespace {

// A value that reads back as itself once written as key=value.
bool SurvivesWriting(const std::string& v) {
  if (v.find_first_of("\r\n") != std::string::npos) return false;
  if (!v.empty() && (v.front() == ' ' || v.front() == '\t' || v.back() == ' ' ||
                     v.back() == '\t')) {
    return false;
  }
  return !(v.size() >= 2 && (v.front() == '"' || v.front() == '\'') &&
           v.back() == v.front());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using tallyvane::FindProfileValue;
  using tallyvane::SetProfileValue;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  // The first line names another section and key to watch; the rest is the
  // file.
  std::string_view other_section = "Other";
  std::string_view other_key = "Key";
  if (const std::size_t nl = input.find('\n'); nl != std::string_view::npos) {
    const std::string_view head = input.substr(0, nl);
    if (const std::size_t eq = head.find('='); eq != std::string_view::npos) {
      other_section = head.substr(0, eq);
      other_key = head.substr(eq + 1);
    }
    input.remove_prefix(nl + 1);
  }
  std::string content(input);
  const auto other_before = FindProfileValue(content, other_section, other_key);
  // Whether the watched key is one of ours, by the profile's own matching
  // rules (case, blanks): then it is expected to change.
  const std::string probe = "[" + std::string(other_section) + "]\n" +
                            std::string(other_key) + "=1\n";
  const char* keys[] = {"Top", "Left", "Mode"};
  bool other_is_ours = false;
  for (const char* key : keys) {
    other_is_ours = other_is_ours || FindProfileValue(probe, "Form", key);
  }

  std::string written[3];
  for (int i = 0; i < 3; ++i) {
    const auto value = FindProfileValue(content, "Form", keys[i]);
    written[i] =
        value && SurvivesWriting(*value) ? *value : std::to_string(i * 100 - 7);
    content = SetProfileValue(content, "Form", keys[i], written[i], "\n");
  }
  for (int i = 0; i < 3; ++i) {
    if (FindProfileValue(content, "Form", keys[i]) != written[i]) std::abort();
  }
  if (!other_is_ours &&
      FindProfileValue(content, other_section, other_key) != other_before) {
    std::abort();
  }
  return 0;
}
