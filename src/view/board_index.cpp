#include "view/board_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/pcb.h"

namespace tebo {

namespace {
// About this many holes share a cell; small enough that a paint of a small part of the board
// looks at few extra holes, large enough that the cell table stays small beside the holes.
constexpr std::size_t kHolesPerCell = 8;
constexpr std::size_t kMaxCells = std::size_t{1} << 21;
// How far ahead of the walk the previous order is used to ask for holes.
constexpr std::size_t kHintAhead = 32;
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
    // The holes' addresses in their last order stay as a hint for the next build (most
    // edits keep the order); they are only ever handed to the prefetch, never read through.
    if (!m_holes.empty()) m_hint.swap(m_holes);
    m_holes.clear();
    m_cellStart.clear();
    m_entries.clear();
    m_marks.clear();
    m_cols = m_rows = 1;
}

void CBoardIndex::Build(const CPcb& pcb) {
    Clear();
    std::size_t total = 0;
    for (const CHoleSet* s : pcb) total += s->GetCount();
    // The numbers are 32-bit; a board beyond that is painted from its lists.
    if (total >= std::numeric_limits<std::uint32_t>::max()) return;
    m_holes.reserve(total);
    std::vector<std::int32_t> xs, ys;
    xs.reserve(total);
    ys.reserve(total);
    std::int64_t minX = std::numeric_limits<std::int64_t>::max(), minY = minX;
    std::int64_t maxX = std::numeric_limits<std::int64_t>::min(), maxY = maxX;
    m_sets.reserve(pcb.GetCount());
    for (const CHoleSet* s : pcb) {
        SetRange range{s, static_cast<std::uint32_t>(m_holes.size()), 0, s->GetHead(),
                       s->GetTail()};
        for (CHole* h : *s) {
            // A walk of lists whose holes lie anywhere in memory waits for every hole; the
            // previous order tells where the coming holes probably are.
            if (const std::size_t ahead = m_holes.size() + kHintAhead; ahead < m_hint.size())
                __builtin_prefetch(m_hint[ahead]);
            m_holes.push_back(h);
            xs.push_back(h->m_x);
            ys.push_back(h->m_y);
            minX = std::min<std::int64_t>(minX, h->m_x);
            maxX = std::max<std::int64_t>(maxX, h->m_x);
            minY = std::min<std::int64_t>(minY, h->m_y);
            maxY = std::max<std::int64_t>(maxY, h->m_y);
        }
        range.end = static_cast<std::uint32_t>(m_holes.size());
        m_sets.push_back(range);
    }
    m_pcb = &pcb;
    m_hint.clear();
    m_hint.shrink_to_fit();
    const std::size_t n = m_holes.size();
    m_marks.assign(n / 64 + 1, 0);
    if (n == 0) {
        m_cellStart.assign(2, 0);
        return;
    }

    // Cells about square in data units, about kHolesPerCell holes each on average.
    const std::int64_t w = maxX - minX + 1, h = maxY - minY + 1;
    const double cells =
        static_cast<double>(std::clamp(n / kHolesPerCell, std::size_t{1}, kMaxCells));
    const double aspect = static_cast<double>(w) / static_cast<double>(h);
    std::int64_t cols = std::clamp<std::int64_t>(std::llround(std::sqrt(cells * aspect)), 1,
                                                 static_cast<std::int64_t>(cells));
    std::int64_t rows = std::clamp<std::int64_t>(
        static_cast<std::int64_t>(std::ceil(cells / static_cast<double>(cols))), 1,
        static_cast<std::int64_t>(cells));
    auto shiftFor = [](std::int64_t size) {
        int shift = 0;
        while ((std::int64_t{1} << shift) < size) ++shift;
        return shift;
    };
    m_shiftX = shiftFor((w + cols - 1) / cols);
    m_shiftY = shiftFor((h + rows - 1) / rows);
    m_cols = ((w - 1) >> m_shiftX) + 1;
    m_rows = ((h - 1) >> m_shiftY) + 1;
    m_originX = minX;
    m_originY = minY;

    // A counting sort by cell keeps each cell's numbers ascending.
    const std::size_t cellCount = static_cast<std::size_t>(m_cols * m_rows);
    std::vector<std::uint32_t> cellOf(n);
    m_cellStart.assign(cellCount + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t c = static_cast<std::size_t>(Row(ys[i]) * m_cols + Column(xs[i]));
        cellOf[i] = static_cast<std::uint32_t>(c);
        ++m_cellStart[c + 1];
    }
    for (std::size_t c = 0; c < cellCount; ++c) m_cellStart[c + 1] += m_cellStart[c];
    m_entries.resize(n);
    std::vector<std::uint32_t> fill(m_cellStart.begin(), m_cellStart.end() - 1);
    for (std::size_t i = 0; i < n; ++i)
        m_entries[fill[cellOf[i]]++] = static_cast<std::uint32_t>(i);
}

std::int64_t CBoardIndex::Column(std::int64_t x) const {
    // Clamping keeps the cell a monotone function of the position, so holes outside the
    // indexed extent are still found by every query that covers them.
    if (x <= m_originX) return 0;
    return std::min((x - m_originX) >> m_shiftX, m_cols - 1);
}

std::int64_t CBoardIndex::Row(std::int64_t y) const {
    if (y <= m_originY) return 0;
    return std::min((y - m_originY) >> m_shiftY, m_rows - 1);
}

CBoardIndex::CellRange CBoardIndex::Cells(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                          std::int64_t y1) const {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    return {Column(x0), Row(y0), Column(x1), Row(y1)};
}

std::size_t CBoardIndex::CountCandidates(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                         std::int64_t y1) const {
    if (m_holes.empty()) return 0;
    const CellRange cells = Cells(x0, y0, x1, y1);
    std::size_t count = 0;
    for (std::int64_t r = cells.r0; r <= cells.r1; ++r) {
        const std::size_t rowBase = static_cast<std::size_t>(r * m_cols);
        count += m_cellStart[rowBase + static_cast<std::size_t>(cells.c1) + 1] -
                 m_cellStart[rowBase + static_cast<std::size_t>(cells.c0)];
    }
    return count;
}

}  // namespace tebo
