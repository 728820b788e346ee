#include "operations/panel_copies.h"

#include <algorithm>
#include <new>
#include <vector>

#include "model/extent.h"
#include "model/pcb.h"
#include "operations/memory_needs.h"
#include "platform/arith.h"
#include "platform/available_memory.h"

namespace tebo {

namespace {

// True when every copy of [lo, hi] moved by i × step, i from 0 below copies, fits 32 bits.
bool CopiesFit(std::int32_t lo, std::int32_t hi, std::int32_t copies, std::int32_t step) {
    if (copies <= 1) return true;
    const std::int64_t far = std::int64_t{copies - 1} * step;  // at most 2^62 in magnitude
    return FitsInt32(lo + std::min<std::int64_t>(0, far)) &&
           FitsInt32(hi + std::max<std::int64_t>(0, far));
}

}  // namespace

PanelRefusal AddPanelCopies(CPcb& pcb, const CPanelLayout& layout) {
    if (layout.copiesX <= 0 || layout.copiesY <= 0) return PanelRefusal::None;  // no copy at all
    std::uint64_t holes = 0;
    for (const CHoleSet* s : pcb) {
        if (s->IsEmpty()) continue;
        CExtent e;
        for (const CHole* h : *s) e.Add(h->m_x, h->m_x, h->m_y, h->m_y);
        if (!CopiesFit(e.minX, e.maxX, layout.copiesX, layout.shiftX) ||
            !CopiesFit(e.minY, e.maxY, layout.copiesY, layout.shiftY))
            return PanelRefusal::OutOfRange;
        holes += s->GetCount();
    }
    const std::uint64_t motifs = std::uint64_t(layout.copiesX) * std::uint64_t(layout.copiesY);
    if (holes > kMaxPanelHoles || (holes > 0 && motifs > kMaxPanelHoles / holes))
        return PanelRefusal::TooManyHoles;
    if (motifs == 1) return PanelRefusal::None;
    // The copies, and beside the panel the undo copy of it that its next edit makes.
    if (!MemoryHolds(AddedHolesNeed(holes * (motifs - 1)))) return PanelRefusal::OutOfMemory;

    // The copies are made aside and joined to their sets only once all of them exist, so a
    // failed allocation leaves the board untouched (the lists destroy what they hold).
    std::vector<CObList<CHole>> copies(pcb.GetCount());
    try {
        std::size_t k = 0;
        for (const CHoleSet* s : pcb) {
            CObList<CHole>& out = copies[k++];
            for (const CHole* h : *s) {
                for (std::int32_t i = 0; i < layout.copiesX; ++i) {
                    // Checked above to fit, though i × step alone may not fit 32 bits.
                    const auto x =
                        static_cast<std::int32_t>(h->m_x + std::int64_t{i} * layout.shiftX);
                    for (std::int32_t j = 0; j < layout.copiesY; ++j) {
                        if (i == 0 && j == 0) continue;
                        const auto y =
                            static_cast<std::int32_t>(h->m_y + std::int64_t{j} * layout.shiftY);
                        out.AddTail(new CHole(x, y));
                    }
                }
            }
        }
    } catch (const std::bad_alloc&) {
        return PanelRefusal::OutOfMemory;
    }
    std::size_t k = 0;
    for (CHoleSet* s : pcb) s->AppendAll(copies[k++]);
    return PanelRefusal::None;
}

}  // namespace tebo
