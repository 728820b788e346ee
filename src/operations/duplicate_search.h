// Which holes the duplicate check finds.
//
// The holes are taken in scan order (board order of the sets, list order within a set).
// A hole that no earlier hole has found stays and serves as a reference: every later hole
// within D of it (|dx| <= D, |dy| <= D and dx² + dy² <= D², compared exactly for any D a
// 32-bit unsigned number can hold) that nothing has found yet is found by it. A found hole
// is never a reference. So a hole is found exactly when some earlier kept hole lies within
// D, and the first such hole is the reference that finds it.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/types.h"

namespace tebo {

// Marks a hole that stays.
constexpr std::uint32_t kKeptHole = 0xFFFFFFFFu;

// True when the two points lie within D of each other.
inline bool WithinDistance(CPoint a, CPoint b, std::uint32_t d) {
    const std::uint64_t dx =
        a.x < b.x ? std::uint64_t(std::int64_t{b.x} - a.x) : std::uint64_t(std::int64_t{a.x} - b.x);
    const std::uint64_t dy =
        a.y < b.y ? std::uint64_t(std::int64_t{b.y} - a.y) : std::uint64_t(std::int64_t{a.y} - b.y);
    if (dx > d || dy > d) return false;
    // Each square is below 2^64; the sum might not be, the difference cannot go negative.
    const std::uint64_t d2 = std::uint64_t{d} * d;
    return dy * dy <= d2 - dx * dx;
}

// For every point in scan order, the index of the kept point that finds it, or kKeptHole.
std::vector<std::uint32_t> FindDuplicates(const std::vector<CPoint>& points, std::uint32_t d);

}  // namespace tebo
