// The program's arithmetic helpers: every conversion to an integer truncates toward zero,
// and every conversion from an untrusted double is checked before it is made.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace tebo {

// True when v truncated toward zero fits a signed 32-bit integer (NaN and infinities do not).
inline bool FitsInt32(double v) {
    return std::isfinite(v) && v > -2147483649.0 && v < 2147483648.0;
}

// Truncates toward zero; the caller has checked FitsInt32 or knows the value is in range.
inline std::int32_t TruncToInt32(double v) {
    return static_cast<std::int32_t>(v);
}

// Truncates toward zero and saturates at the int32 limits (NaN gives 0); for values that
// are only displayed or compared, never for coordinates that are stored.
inline std::int32_t TruncToInt32Saturated(double v) {
    if (std::isnan(v)) return 0;
    if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

// True when a 64-bit value fits a signed 32-bit integer.
inline bool FitsInt32(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace tebo
