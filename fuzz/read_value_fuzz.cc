// Any text either fails to read or reads to a value that survives writing
// and reading again, in both bases; ReadValue and TryReadValue agree, and so
// does a register text of it (and of its beginnings, grown on by a digit),
// which reads by its padding and last characters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "core/register_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const auto base :
       {tallyvane::Base::kDecimal, tallyvane::Base::kHexadecimal}) {
    std::int32_t value = 0;
    const bool reads = tallyvane::TryReadValue(text, base, value);
    bool threw = false;
    try {
      if (tallyvane::ReadValue(text, base) != value) std::abort();
    } catch (const tallyvane::ConvertError&) {
      threw = true;
    }
    if (reads == threw) std::abort();
    const tallyvane::RegisterText register_text{std::string(text)};
    std::int32_t same = 0;
    if (register_text.TryRead(base, same) != reads ||
        (reads && same != value)) {
      std::abort();
    }
    const std::size_t half = text.size() / 2;
    const std::string grown = std::string(text.substr(0, half)) + "7";
    std::int32_t grown_value = 0;
    if (register_text.Truncated(half).Appended("7").TryRead(base, same) !=
        tallyvane::TryReadValue(grown, base, grown_value)) {
      std::abort();
    }
    if (reads) {
      const auto written = tallyvane::WriteValue(value, base);
      if (tallyvane::ReadValue(written, base) != value) std::abort();
      if (tallyvane::WriteValue(tallyvane::ReadValue(written, base), base) !=
          written) {
        std::abort();
      }
    }
  }
  return 0;
}
