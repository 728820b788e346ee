// The loops of suboptimisation and of the duplicate check written out plainly: every
// remaining hole tried at every step, every later hole compared with every kept one. The
// fast searches must give exactly what these give.
#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/types.h"

namespace tebo::test {

// From the current point, every remaining hole in list order; a later one wins only with a
// strictly smaller distance. The distance is written out here again, in 64 bits.
inline std::vector<std::uint32_t> PlainOrder(const std::vector<CPoint>& points) {
    std::vector<std::uint32_t> remaining;
    for (std::uint32_t i = 0; i < points.size(); ++i) remaining.push_back(i);
    std::vector<std::uint32_t> order;
    std::int64_t cx = 0, cy = 0;
    while (!remaining.empty()) {
        std::size_t chosen = 0;
        std::int64_t best = std::numeric_limits<std::int64_t>::max();
        for (std::size_t k = 0; k < remaining.size(); ++k) {
            const CPoint p = points[remaining[k]];
            const std::int64_t ex = (p.x - cx) / 10, ey = (p.y - cy) / 10;
            if (ex * ex + ey * ey < best) {
                best = ex * ex + ey * ey;
                chosen = k;
            }
        }
        const CPoint p = points[remaining[chosen]];
        cx = p.x;
        cy = p.y;
        order.push_back(remaining[chosen]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    return order;
}

constexpr std::uint32_t kPlainKept = 0xFFFFFFFFu;

// Exact in 128 bits, with no per-axis shortcut.
inline bool PlainNear(CPoint a, CPoint b, std::uint32_t d) {
    const __int128 dx = static_cast<__int128>(a.x) - b.x;
    const __int128 dy = static_cast<__int128>(a.y) - b.y;
    return dx * dx + dy * dy <= static_cast<__int128>(d) * d;
}

// Every hole not yet found, in scan order, finds every later hole within D not yet found;
// the result names the finder of each hole, or kPlainKept.
inline std::vector<std::uint32_t> PlainScan(const std::vector<CPoint>& points, std::uint32_t d) {
    std::vector<std::uint32_t> finder(points.size(), kPlainKept);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (finder[i] != kPlainKept) continue;
        for (std::size_t j = i + 1; j < points.size(); ++j)
            if (finder[j] == kPlainKept && PlainNear(points[i], points[j], d))
                finder[j] = static_cast<std::uint32_t>(i);
    }
    return finder;
}

}  // namespace tebo::test
