// A grid over a board's holes, so that a paint of a small part of a large board looks only at
// the holes near it, and a paint of the whole board walks a flat array instead of the lists.
//
// The index keeps the holes in board order (sets in list order, holes in list order within a
// set) and numbers them by that order; each cell of the grid lists the numbers of the holes
// whose centre lies in it, ascending. A query marks the numbers of the cells it covers and
// hands the holes back in ascending order, so a drawing from the index keeps board order.
//
// The index points at the board's holes: it must be dropped whenever holes may have gone or
// moved. The view drops it on every update notice of the document and after its own edits;
// in addition Matches() refuses a board whose sets, counts or list ends differ from what was
// indexed, so a paint that happens in the middle of an edit never follows a stale pointer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tebo {

class CHole;
class CHoleSet;
class CPcb;

class CBoardIndex {
  public:
    struct SetRange {
        const CHoleSet* set;
        std::uint32_t begin;  // numbers [begin, end) are this set's holes
        std::uint32_t end;
        const CHole* head;
        const CHole* tail;
    };

    bool IsBuilt() const { return m_pcb != nullptr; }
    // True when the index was built from this board and its sets still look as they did.
    bool Matches(const CPcb& pcb) const;
    void Build(const CPcb& pcb);
    void Clear();

    std::size_t HoleCount() const { return m_holes.size(); }
    const std::vector<CHole*>& Holes() const { return m_holes; }
    const std::vector<SetRange>& Sets() const { return m_sets; }

    // The number of holes in the cells that the data rectangle [x0, x1] x [y0, y1] touches: an
    // upper bound of what Query hands back, found without visiting any hole.
    std::size_t CountCandidates(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                std::int64_t y1) const;
    // Calls fn(setIndex, hole) for every hole in the cells that the data rectangle touches
    // (a superset of the holes whose centre lies inside it), in board order.
    template <class Fn>
    void Query(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, Fn fn) const;
    // The same, except that when the cells hold a large share of the board every hole is
    // handed back, in board order, walking the flat array with the holes asked for ahead
    // (which is faster than marking most of them).
    template <class Fn>
    void Visit(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, Fn fn) const;

  private:
    struct CellRange {
        std::int64_t c0, r0, c1, r1;
    };
    CellRange Cells(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) const;
    std::int64_t Column(std::int64_t x) const;
    std::int64_t Row(std::int64_t y) const;

    const CPcb* m_pcb = nullptr;
    std::vector<SetRange> m_sets;
    std::vector<CHole*> m_holes;  // in board order
    // The grid: origin, cell size, dimensions; cell (c, r) holds m_entries[m_cellStart[i] ..
    // m_cellStart[i + 1]) with i = r * m_cols + c.
    std::int64_t m_originX = 0, m_originY = 0;
    // Cells are a power of two wide and high, so that finding a hole's cell takes shifts.
    int m_shiftX = 0, m_shiftY = 0;
    std::int64_t m_cols = 1, m_rows = 1;
    std::vector<std::uint32_t> m_cellStart;
    std::vector<std::uint32_t> m_entries;
    // The holes of the last index dropped, in their order then; never read through.
    std::vector<CHole*> m_hint;
    // One bit per hole, clear between queries.
    mutable std::vector<std::uint64_t> m_marks;
};

template <class Fn>
void CBoardIndex::Query(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                        Fn fn) const {
    if (m_holes.empty()) return;
    const CellRange cells = Cells(x0, y0, x1, y1);
    std::uint32_t lo = UINT32_MAX, hi = 0;
    for (std::int64_t r = cells.r0; r <= cells.r1; ++r) {
        const std::size_t rowBase = static_cast<std::size_t>(r * m_cols);
        const std::uint32_t from = m_cellStart[rowBase + static_cast<std::size_t>(cells.c0)];
        const std::uint32_t to = m_cellStart[rowBase + static_cast<std::size_t>(cells.c1) + 1];
        for (std::uint32_t k = from; k < to; ++k) {
            const std::uint32_t n = m_entries[k];
            m_marks[n >> 6] |= std::uint64_t{1} << (n & 63);
            if (n < lo) lo = n;
            if (n > hi) hi = n;
        }
    }
    if (lo > hi) return;
    std::size_t set = 0;
    for (std::size_t w = lo >> 6; w <= (hi >> 6); ++w) {
        std::uint64_t bits = m_marks[w];
        m_marks[w] = 0;
        while (bits) {
            const std::uint32_t n =
                static_cast<std::uint32_t>(w * 64 + static_cast<unsigned>(__builtin_ctzll(bits)));
            bits &= bits - 1;
            while (n >= m_sets[set].end) ++set;
            fn(set, m_holes[n]);
        }
    }
}

template <class Fn>
void CBoardIndex::Visit(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                        Fn fn) const {
    // Beyond this share of the holes, marking costs more than looking at every hole.
    constexpr std::size_t kQueryShare = 4;
    // How far ahead the walk asks for holes, to overlap the memory loads of a board whose
    // lists were reordered (their holes then lie anywhere in memory).
    constexpr std::size_t kAhead = 32;
    if (CountCandidates(x0, y0, x1, y1) * kQueryShare < m_holes.size()) {
        Query(x0, y0, x1, y1, fn);
        return;
    }
    const std::size_t n = m_holes.size();
    for (std::size_t set = 0; set < m_sets.size(); ++set)
        for (std::size_t i = m_sets[set].begin; i < m_sets[set].end; ++i) {
            if (i + kAhead < n) __builtin_prefetch(m_holes[i + kAhead]);
            fn(set, m_holes[i]);
        }
}

}  // namespace tebo
