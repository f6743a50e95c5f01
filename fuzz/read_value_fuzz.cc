// Any text either fails to read or reads to a value that survives writing
// and reading again, in both bases; ReadValue and TryReadValue agree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/number_text.h"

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
