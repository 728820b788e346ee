// A grid over a board's holes, so that a paint of a small part of a large board draws only
// the holes near it, and a paint of the whole board walks a flat array instead of the lists.
//
// The index keeps the holes in board order (sets in list order, holes in list order within a
// set) and numbers them by that order; beside each hole it keeps the cell of the grid its
// centre lies in (the board's extent cut into at most 256 columns and rows), in two bytes. A
// query finds its holes by one pass over the cells in board order, which needs no per-cell
// lists, keeps board order by itself and reads two bytes a hole, never a hole. A hole itself
// is kept as four bytes, its distance in eight-byte steps from a base address, so the index
// takes six bytes a hole and is built in one walk of the lists that writes them in order.
//
// The index points at the board's holes: it must be dropped whenever holes may have gone or
// moved. The view drops it on every update notice of the document and after its own edits;
// in addition Matches() refuses a board whose sets, counts or list ends differ from what was
// indexed, so a paint that happens in the middle of an edit never follows a stale pointer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/large_array.h"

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

    // The indexed holes by number.
    class HoleList {
      public:
        explicit HoleList(const CBoardIndex& index) : m_index(index) {}
        std::size_t size() const { return m_index.m_refs.Size(); }
        CHole* operator[](std::size_t n) const { return m_index.HoleAt(n); }

      private:
        const CBoardIndex& m_index;
    };

    bool IsBuilt() const { return m_pcb != nullptr; }
    // True when the index was built from this board and its sets still look as they did.
    bool Matches(const CPcb& pcb) const;
    // Indexes the board; a board whose holes cannot be indexed (too many of them, or no
    // memory) is left unindexed and painted from its lists.
    void Build(const CPcb& pcb);
    void Clear();

    std::size_t HoleCount() const { return m_refs.Size(); }
    HoleList Holes() const { return HoleList(*this); }
    const std::vector<SetRange>& Sets() const { return m_sets; }

    // The number of holes in the cells that the data rectangle [x0, x1] x [y0, y1] touches:
    // what Query hands back, found without visiting any hole.
    std::size_t CountCandidates(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                std::int64_t y1) const;
    // Calls fn(setIndex, hole) for every hole in the cells that the data rectangle touches
    // (a superset of the holes whose centre lies inside it), in board order.
    template <class Fn>
    void Query(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, Fn fn) const;
    // The same, except that when the rectangle covers every cell every hole is handed back
    // without looking at the cells, walking the flat array with the holes asked for ahead.
    template <class Fn>
    void Visit(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, Fn fn) const;

  private:
    struct CellRange {
        std::uint32_t c0, r0, c1, r1;
    };
    CellRange Cells(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) const;
    std::uint32_t Column(std::int64_t x) const;
    std::uint32_t Row(std::int64_t y) const;
    std::uint16_t CellOf(std::int64_t x, std::int64_t y) const {
        return static_cast<std::uint16_t>(Row(y) << 8 | Column(x));
    }
    // Sets the grid over [minX, maxX] x [minY, maxY].
    void SetGrid(std::int64_t minX, std::int64_t maxX, std::int64_t minY, std::int64_t maxY);
    CHole* HoleAt(std::size_t n) const { return Decode(m_base, m_refs[n]); }
    static CHole* Decode(std::uintptr_t base, std::uint32_t ref) {
        return reinterpret_cast<CHole*>(base + (static_cast<std::uintptr_t>(ref) << 3));
    }
    // Calls fn(number) for every number in [begin, end) whose cell is in cells, ascending.
    template <class Fn>
    void ForEachIn(const CellRange& cells, std::uint32_t begin, std::uint32_t end, Fn fn) const;

    const CPcb* m_pcb = nullptr;
    std::vector<SetRange> m_sets;
    // m_refs[n]: hole n as its distance from m_base in steps of eight bytes.
    std::uintptr_t m_base = 0;
    CLargeArray<std::uint32_t> m_refs;
    CLargeArray<std::uint16_t> m_cells;  // m_cells[n]: row << 8 | column of hole n
    // The grid: origin, and cells a power of two wide and high, so that finding a hole's cell
    // takes shifts; at most 256 columns and rows.
    std::int64_t m_originX = 0, m_originY = 0;
    int m_shiftX = 0, m_shiftY = 0;
    std::uint32_t m_cols = 1, m_rows = 1;
    // After Clear, m_refs' memory still holds this many holes of the last index, from the
    // base then, in their order then; only ever handed to the prefetch, never read through.
    std::size_t m_hintSize = 0;
    std::uintptr_t m_hintBase = 0;
};

template <class Fn>
void CBoardIndex::ForEachIn(const CellRange& cells, std::uint32_t begin, std::uint32_t end,
                            Fn fn) const {
    // Blocks of cells are tested for any hit first, which the compiler does with vector
    // instructions; most blocks of a small rectangle hold no hit at all.
    constexpr std::uint32_t kBlock = 32;
    const std::uint16_t* c = m_cells.Data();
    const std::uint16_t c0 = static_cast<std::uint16_t>(cells.c0);
    const std::uint16_t w = static_cast<std::uint16_t>(cells.c1 - cells.c0);
    const std::uint16_t r0 = static_cast<std::uint16_t>(cells.r0 << 8);
    const std::uint16_t h = static_cast<std::uint16_t>((cells.r1 - cells.r0) << 8);
    const auto inside = [=](std::uint16_t cell) {
        const std::uint16_t dc = static_cast<std::uint16_t>((cell & 0xFF) - c0);
        const std::uint16_t dr = static_cast<std::uint16_t>((cell & 0xFF00) - r0);
        return static_cast<unsigned>(dc <= w) & static_cast<unsigned>(dr <= h);
    };
    std::uint32_t n = begin;
    for (; n + kBlock <= end; n += kBlock) {
        unsigned any = 0;
        for (std::uint32_t k = 0; k < kBlock; ++k) any |= inside(c[n + k]);
        if (!any) continue;
        for (std::uint32_t k = 0; k < kBlock; ++k)
            if (inside(c[n + k])) fn(n + k);
    }
    for (; n < end; ++n)
        if (inside(c[n])) fn(n);
}

template <class Fn>
void CBoardIndex::Query(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                        Fn fn) const {
    if (m_refs.Empty()) return;
    const CellRange cells = Cells(x0, y0, x1, y1);
    // The holes found lie far apart in the array and in memory: they are handed on in
    // batches, each first looked up and asked for in a short loop of independent loads, so
    // that the loads overlap instead of following one another.
    constexpr std::size_t kBatch = 64;
    std::uint32_t numbers[kBatch];
    CHole* holes[kBatch];
    std::size_t count = 0;
    const auto flush = [&](std::size_t set) {
        for (std::size_t i = 0; i < count; ++i) {
            holes[i] = HoleAt(numbers[i]);
            __builtin_prefetch(holes[i]);
        }
        for (std::size_t i = 0; i < count; ++i) fn(set, holes[i]);
        count = 0;
    };
    for (std::size_t set = 0; set < m_sets.size(); ++set) {
        ForEachIn(cells, m_sets[set].begin, m_sets[set].end, [&](std::uint32_t n) {
            numbers[count++] = n;
            if (count == kBatch) flush(set);
        });
        flush(set);
    }
}

template <class Fn>
void CBoardIndex::Visit(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                        Fn fn) const {
    // How far ahead the walk asks for holes, to overlap the memory loads of a board whose
    // lists run through memory out of order.
    constexpr std::size_t kAhead = 32;
    const CellRange cells = Cells(x0, y0, x1, y1);
    if (cells.c0 != 0 || cells.r0 != 0 || cells.c1 != m_cols - 1 || cells.r1 != m_rows - 1) {
        Query(x0, y0, x1, y1, fn);
        return;
    }
    const std::size_t n = m_refs.Size();
    for (std::size_t set = 0; set < m_sets.size(); ++set)
        for (std::size_t i = m_sets[set].begin; i < m_sets[set].end; ++i) {
            if (i + kAhead < n) __builtin_prefetch(HoleAt(i + kAhead));
            fn(set, HoleAt(i));
        }
}

}  // namespace tebo
