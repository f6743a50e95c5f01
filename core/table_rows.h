// The compile-time check every table of the program makes of its rows: one
// row for each value of its enum, in the enum's order, so that a row is
// found by its value and none is missing or out of place.
#ifndef TALLYVANE_CORE_TABLE_ROWS_H_
#define TALLYVANE_CORE_TABLE_ROWS_H_

#include <array>
#include <cstddef>

namespace tallyvane {

// Whether rows[i].*key is the i-th value of its enum for every row, and
// there are `count` rows.
template <typename Row, std::size_t N, typename Enum>
constexpr bool RowsFollowTheEnum(const std::array<Row, N>& rows, Enum Row::*key,
                                 std::size_t count) {
  if (N != count) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(rows[i].*key) != i) return false;
  }
  return true;
}

}  // namespace tallyvane

#endif  // TALLYVANE_CORE_TABLE_ROWS_H_
