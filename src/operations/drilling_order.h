// The drilling order of suboptimisation: nearest neighbour first, from the origin.
//
// From the current point c, the next hole is the one not yet placed with the smallest
//     d = ((x - cx) / 10)² + ((y - cy) / 10)²
// (each division truncating toward zero, all of it in 64 bits, so no offset a 32-bit
// coordinate can reach overflows), and of several with the same d the one that stands first
// in the list. The result is exactly that of trying every remaining hole at every step; a
// k-d tree finds it in about log n steps per hole.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/types.h"

namespace tebo {

// The quantised distance between two points.
inline std::int64_t QuantisedDistance(std::int64_t cx, std::int64_t cy, std::int64_t x,
                                      std::int64_t y) {
    const std::int64_t ex = (x - cx) / 10;
    const std::int64_t ey = (y - cy) / 10;
    return ex * ex + ey * ey;
}

// Told the number of holes placed so far, every few thousand holes and once at the end.
using PlacedReport = std::function<void(std::size_t placed)>;

// The order in which the points are drilled, as indices into points, starting from (0, 0).
std::vector<std::uint32_t> NearestNeighbourOrder(const std::vector<CPoint>& points,
                                                 const PlacedReport& report = {});

}  // namespace tebo
