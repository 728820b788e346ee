#include "operations/duplicate_search.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace tebo {

namespace {

constexpr std::uint32_t kEnd = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t kLookAhead = 8;  // points whose cells are fetched before their turn

// The kept points, in square cells found by hashing. A cell's side is the power of two at
// or above 2D (1 for D = 0), so the points within D of any point lie in at most 2 x 2 cells,
// and kept points, which lie more than D apart, are only a handful per cell however crowded
// the board is. A cell's slot holds its first kept point, which also tells the slot's cell;
// the others hang from it in a chain.
class CKeptGrid {
  public:
    CKeptGrid(std::size_t points, std::uint32_t d)
        : m_d(d), m_cellShift(d == 0 ? 0 : std::bit_width(2 * std::uint64_t{d} - 1)) {
        const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(16, points * 3 / 2));
        m_hashShift = 64 - std::countr_zero(capacity);
        m_mask = capacity - 1;
        m_slots.resize(capacity);
    }

    // The cells a query around p covers.
    struct Cells {
        std::int64_t x0, x1, y0, y1;
    };
    Cells Around(CPoint p) const {
        return {(std::int64_t{p.x} - m_d) >> m_cellShift, (std::int64_t{p.x} + m_d) >> m_cellShift,
                (std::int64_t{p.y} - m_d) >> m_cellShift, (std::int64_t{p.y} + m_d) >> m_cellShift};
    }

    void Prefetch(const Cells& c) const {
        for (std::int64_t cy = c.y0; cy <= c.y1; ++cy)
            for (std::int64_t cx = c.x0; cx <= c.x1; ++cx)
                __builtin_prefetch(&m_slots[Home(cx, cy)]);
    }

    // The smallest index of a kept point within D of p, or kKeptHole.
    std::uint32_t Reference(CPoint p, const Cells& c) const {
        std::uint32_t best = kKeptHole;
        for (std::int64_t cy = c.y0; cy <= c.y1; ++cy)
            for (std::int64_t cx = c.x0; cx <= c.x1; ++cx) {
                const Slot& s = m_slots[Find(cx, cy)];
                if (s.index == kEnd) continue;
                if (s.index < best && WithinDistance(s.point, p, m_d)) best = s.index;
                for (std::uint32_t k = s.more; k != kEnd; k = m_more[k].more)
                    if (m_more[k].index < best && WithinDistance(m_more[k].point, p, m_d))
                        best = m_more[k].index;
            }
        return best;
    }

    void Add(std::uint32_t index, CPoint p) {
        Slot& s = m_slots[Find(std::int64_t{p.x} >> m_cellShift, std::int64_t{p.y} >> m_cellShift)];
        if (s.index == kEnd) {
            s = {p, index, kEnd};
            return;
        }
        m_more.push_back({p, index, s.more});
        s.more = static_cast<std::uint32_t>(m_more.size() - 1);
    }

  private:
    struct Slot {
        CPoint point;
        std::uint32_t index = kEnd;  // kEnd: the slot is free
        std::uint32_t more = kEnd;   // the next kept point of the cell, in m_more
    };

    std::size_t Home(std::int64_t cx, std::int64_t cy) const {
        // Cell numbers fit 32 bits: a cell is at least one unit wide.
        const std::uint64_t key =
            (std::uint64_t{static_cast<std::uint32_t>(cx)} << 32) | static_cast<std::uint32_t>(cy);
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> m_hashShift);
    }
    // The slot of the cell, or the free slot where it would go.
    std::size_t Find(std::int64_t cx, std::int64_t cy) const {
        std::size_t slot = Home(cx, cy);
        while (m_slots[slot].index != kEnd &&
               ((std::int64_t{m_slots[slot].point.x} >> m_cellShift) != cx ||
                (std::int64_t{m_slots[slot].point.y} >> m_cellShift) != cy))
            slot = (slot + 1) & m_mask;
        return slot;
    }

    const std::int64_t m_d;
    const int m_cellShift;
    int m_hashShift = 0;
    std::size_t m_mask = 0;
    std::vector<Slot> m_slots;
    std::vector<Slot> m_more;
};

}  // namespace

std::vector<std::uint32_t> FindDuplicates(const std::vector<CPoint>& points, std::uint32_t d) {
    const auto n = static_cast<std::uint32_t>(points.size());
    std::vector<std::uint32_t> finder(n, kKeptHole);
    CKeptGrid kept(n, d);
    for (std::uint32_t i = 0; i < std::min(n, kLookAhead); ++i)
        kept.Prefetch(kept.Around(points[i]));
    for (std::uint32_t i = 0; i < n; ++i) {
        if (i + kLookAhead < n) kept.Prefetch(kept.Around(points[i + kLookAhead]));
        finder[i] = kept.Reference(points[i], kept.Around(points[i]));
        if (finder[i] == kKeptHole) kept.Add(i, points[i]);
    }
    return finder;
}

}  // namespace tebo
