// The smallest and largest X and Y of what a pass has seen, for the bounds of a hole set and
// of a board. It starts from the int32 limits; a limit that nothing moved ends as 0 (so does
// a bound that a hole set exactly to a limit, since the rule is stated on the values).
#pragma once
#include <cstdint>
#include <limits>

namespace tebo {

struct CExtent {
    static constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    static constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    std::int32_t minX = kMax, maxX = kMin, minY = kMax, maxY = kMin;

    void Add(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) {
        if (x0 < minX) minX = x0;
        if (x1 > maxX) maxX = x1;
        if (y0 < minY) minY = y0;
        if (y1 > maxY) maxY = y1;
    }
    // Stores the bounds into a set's or a board's four members.
    template <class T>
    void StoreInto(T& target) const {
        target.m_minX = minX == kMax ? 0 : minX;
        target.m_maxX = maxX == kMin ? 0 : maxX;
        target.m_minY = minY == kMax ? 0 : minY;
        target.m_maxY = maxY == kMin ? 0 : maxY;
    }
};

}  // namespace tebo
