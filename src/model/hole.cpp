#include "model/hole.h"

namespace tebo {

bool CHole::HitTest(int x, int y, int radius) const {
    // 64 bits: the difference of two int32 values does not always fit an int32.
    const std::int64_t dx = static_cast<std::int64_t>(x) - m_x;
    const std::int64_t dy = static_cast<std::int64_t>(y) - m_y;
    // A point more than 250 units away along an axis never hits, however large the hole;
    // most holes are rejected here without any multiplication.
    if (static_cast<std::uint64_t>(dx + 250) > 500 || static_cast<std::uint64_t>(dy + 250) > 500)
        return false;
    const std::int64_t t = radius / 10 + static_cast<std::int64_t>(s_pickTolerance);
    return dx * dx + dy * dy <= t * t;
}

}  // namespace tebo
