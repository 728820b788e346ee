#include "view/board_index.h"

#include <algorithm>
#include <limits>

#include "model/pcb.h"

namespace tebo {

namespace {
// How far ahead of the walk the previous order is used to ask for holes.
constexpr std::size_t kHintAhead = 32;
// Columns and rows of the grid at most: a cell's column and row take a byte each.
constexpr std::int64_t kMaxCells = 256;
// The memory of an index for this many holes is kept for the next index whatever its size.
constexpr std::size_t kKeptHoles = 65536;
// A hole is found from four bytes in steps of eight: 32 GiB around the base.
constexpr std::uintptr_t kStep = 8;
constexpr std::uintptr_t kReach = (std::uintptr_t{1} << 32) * kStep;

int ShiftFor(std::int64_t size) {
    int shift = 0;
    while (((size - 1) >> shift) >= kMaxCells) ++shift;
    return shift;
}
}  // namespace

bool CBoardIndex::Matches(const CPcb& pcb) const {
    if (m_pcb != &pcb || pcb.GetCount() != m_sets.size()) return false;
    std::size_t i = 0;
    for (const CHoleSet* s : pcb) {
        const SetRange& r = m_sets[i++];
        if (r.set != s || s->GetCount() != r.end - r.begin || s->GetHead() != r.head ||
            s->GetTail() != r.tail)
            return false;
    }
    return true;
}

void CBoardIndex::Clear() {
    m_pcb = nullptr;
    m_sets.clear();
    // The holes of this index stay where they are, as a hint for the next build, which writes
    // the new order over them (most edits keep the order).
    if (!m_refs.Empty()) {
        m_hintSize = m_refs.Size();
        m_hintBase = m_base;
    }
    m_refs.Clear();
    m_cells.Clear();
    m_cols = m_rows = 1;
    m_shiftX = m_shiftY = 0;
}

void CBoardIndex::SetGrid(std::int64_t minX, std::int64_t maxX, std::int64_t minY,
                          std::int64_t maxY) {
    m_originX = minX;
    m_originY = minY;
    m_shiftX = ShiftFor(maxX - minX + 1);
    m_shiftY = ShiftFor(maxY - minY + 1);
    m_cols = static_cast<std::uint32_t>(((maxX - minX) >> m_shiftX) + 1);
    m_rows = static_cast<std::uint32_t>(((maxY - minY) >> m_shiftY) + 1);
}

void CBoardIndex::Build(const CPcb& pcb) {
    Clear();
    std::size_t total = 0;
    for (const CHoleSet* s : pcb) total += s->GetCount();
    const auto unindexed = [this] {
        m_refs.Release();
        m_cells.Release();
        m_sets.clear();
        m_hintSize = 0;
        m_pcb = nullptr;
    };
    // The numbers are 32-bit.
    if (total >= std::numeric_limits<std::uint32_t>::max()) return unindexed();
    // The memory of the last index is used again unless it is far too large.
    if (m_refs.Capacity() > 2 * total + kKeptHoles) unindexed();
    if (m_refs.Capacity() < total) m_hintSize = 0;
    if (!m_refs.Reserve(total) || !m_cells.Reserve(total)) return unindexed();

    // The base lies half the reach below the first hole, so that holes on either side of it
    // are found.
    m_base = 0;
    for (const CHoleSet* s : pcb)
        if (!s->IsEmpty()) {
            const auto a = reinterpret_cast<std::uintptr_t>(s->GetHead());
            m_base = a > kReach / 2 ? (a - kReach / 2) & ~(kStep - 1) : 0;
            break;
        }

    // The grid over the board's bounds as they are held, checked against the holes on the
    // way; bounds that do not hold every hole are replaced by the holes' own afterwards.
    const bool held = pcb.m_minX <= pcb.m_maxX && pcb.m_minY <= pcb.m_maxY;
    if (held) SetGrid(pcb.m_minX, pcb.m_maxX, pcb.m_minY, pcb.m_maxY);
    std::int64_t minX = std::numeric_limits<std::int64_t>::max(), minY = minX;
    std::int64_t maxX = std::numeric_limits<std::int64_t>::min(), maxY = maxX;
    std::uintptr_t outside = 0;  // not zero when a hole is out of reach of the base
    m_sets.reserve(pcb.GetCount());
    for (const CHoleSet* s : pcb) {
        SetRange range{s, static_cast<std::uint32_t>(m_refs.Size()), 0, s->GetHead(), s->GetTail()};
        for (CHole* h : *s) {
            // A walk of lists whose holes lie anywhere in memory waits for every hole; the
            // previous order, still ahead of what is written, tells where the coming holes
            // probably are.
            if (const std::size_t ahead = m_refs.Size() + kHintAhead; ahead < m_hintSize)
                __builtin_prefetch(Decode(m_hintBase, m_refs.Data()[ahead]));
            const std::uintptr_t d = reinterpret_cast<std::uintptr_t>(h) - m_base;
            outside |= (d >> 35) | (d & (kStep - 1));
            m_refs.PushBack(static_cast<std::uint32_t>(d >> 3));
            m_cells.PushBack(CellOf(h->m_x, h->m_y));
            minX = std::min<std::int64_t>(minX, h->m_x);
            maxX = std::max<std::int64_t>(maxX, h->m_x);
            minY = std::min<std::int64_t>(minY, h->m_y);
            maxY = std::max<std::int64_t>(maxY, h->m_y);
        }
        range.end = static_cast<std::uint32_t>(m_refs.Size());
        m_sets.push_back(range);
    }
    m_hintSize = 0;
    if (outside) return unindexed();
    m_pcb = &pcb;
    if (m_refs.Empty()) {
        SetGrid(0, 0, 0, 0);
        return;
    }
    if (!held || minX < pcb.m_minX || maxX > pcb.m_maxX || minY < pcb.m_minY || maxY > pcb.m_maxY) {
        SetGrid(minX, maxX, minY, maxY);
        for (std::size_t n = 0; n < m_refs.Size(); ++n) {
            if (n + kHintAhead < m_refs.Size()) __builtin_prefetch(HoleAt(n + kHintAhead));
            const CHole* h = HoleAt(n);
            m_cells[n] = CellOf(h->m_x, h->m_y);
        }
    }
}

std::uint32_t CBoardIndex::Column(std::int64_t x) const {
    // Clamping keeps the cell a monotone function of the position, so holes outside the
    // indexed extent are still found by every query that covers them.
    if (x <= m_originX) return 0;
    return static_cast<std::uint32_t>(
        std::min<std::int64_t>((x - m_originX) >> m_shiftX, m_cols - 1));
}

std::uint32_t CBoardIndex::Row(std::int64_t y) const {
    if (y <= m_originY) return 0;
    return static_cast<std::uint32_t>(
        std::min<std::int64_t>((y - m_originY) >> m_shiftY, m_rows - 1));
}

CBoardIndex::CellRange CBoardIndex::Cells(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                          std::int64_t y1) const {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    return {Column(x0), Row(y0), Column(x1), Row(y1)};
}

std::size_t CBoardIndex::CountCandidates(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                         std::int64_t y1) const {
    if (m_refs.Empty()) return 0;
    std::size_t count = 0;
    ForEachIn(Cells(x0, y0, x1, y1), 0, static_cast<std::uint32_t>(m_refs.Size()),
              [&](std::uint32_t) { ++count; });
    return count;
}

}  // namespace tebo
