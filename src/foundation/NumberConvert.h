#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

// Float-to-integer conversions that never leave the integer's range: a value
// beyond it gives the nearest end, NaN gives 0 (a plain cast of either is
// undefined).
namespace NumberConvert {

// Truncated toward zero.
inline int32_t TruncateToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

inline int64_t TruncateToInt64(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

}  // namespace NumberConvert
