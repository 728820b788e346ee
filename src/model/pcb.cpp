/*
 * Keeps a board's list of hole sets, each set's m_pBoard and the board's count of selected holes
 * in step, and does the work that spans all sets. A set joins or leaves through the list
 * operations here, which change the link, the pointer and the count together. While it is linked,
 * the set passes its own count changes up through m_pBoard. Bounds are not kept up this way: after
 * holes or sets change, they stay as they were until UpdateBounds runs.
 */
#include "model/pcb.h"

#include <algorithm>
#include <cstdint>

#include "model/board_painter.h"
#include "model/drill_set.h"
#include "model/extent.h"
#include "model/settings.h"
#include "model/tool_palette.h"

namespace tebo {

void CPcb::AddTail(CHoleSet* set) {
    CObList<CHoleSet>::AddTail(set);
    set->m_pBoard = this;
    CountSelected(static_cast<std::ptrdiff_t>(set->m_selected));
}

void CPcb::RemoveAt(CHoleSet* set) {
    CObList<CHoleSet>::RemoveAt(set);
    set->m_pBoard = nullptr;
    CountSelected(-static_cast<std::ptrdiff_t>(set->m_selected));
}

CHoleSet* CPcb::RemoveHead() {
    CHoleSet* set = GetHead();
    if (set) RemoveAt(set);
    return set;
}

CHoleSet* CPcb::RemoveTail() {
    CHoleSet* set = GetTail();
    if (set) RemoveAt(set);
    return set;
}

// The sets are not destroyed and the bounds stay. The pointers are cleared first, while the list
// can still be walked.
void CPcb::RemoveAll() {
    for (CHoleSet* s : *this) s->m_pBoard = nullptr;
    CObList<CHoleSet>::RemoveAll();
    m_selected = 0;
}

void CPcb::DeleteAll() {
    RemoveAllSets();
}

// The sets keep their own counts, so other's total moves over in one step.
void CPcb::AppendAll(CPcb& other) {
    for (CHoleSet* s : other) s->m_pBoard = this;
    const auto moved = static_cast<std::ptrdiff_t>(other.m_selected);
    CObList<CHoleSet>::AppendAll(other);
    other.m_selected = 0;
    CountSelected(moved);
}

void CPcb::UpdateBounds() {
    CExtent extent;
    for (CHoleSet* s : *this) {
        s->UpdateBounds();
        // An empty set's zeros must not widen the board.
        if (!s->IsEmpty()) extent.Add(s->m_minX, s->m_maxX, s->m_minY, s->m_maxY);
    }
    extent.StoreInto(*this);
}

// RemoveTail takes a set's count off the board and clears its m_pBoard before the set's holes are
// destroyed.
void CPcb::RemoveAllSets() {
    while (CHoleSet* s = RemoveTail()) {
        s->DeleteAllHoles();
        delete s;
    }
    m_minX = m_maxX = m_minY = m_maxY = 0;
}

// Sets already here stay, but the bounds become those of src alone.
void CPcb::CopyFrom(const CPcb& src) {
    m_minX = src.m_minX;
    m_maxX = src.m_maxX;
    m_minY = src.m_minY;
    m_maxY = src.m_maxY;
    for (const CHoleSet* s : src) {
        CHoleSet* copy = new CHoleSet;
        copy->CopyFrom(*s);
        AddTail(copy);
    }
}

std::int64_t CPcb::PathLength() const {
    std::int64_t sum = 0;
    for (const CHoleSet* s : *this) sum += s->PathLength();
    return sum;
}

void CPcb::ShowAllSets() {
    ForEachSet([](CHoleSet* s) { s->m_visible = 1; });
}

void CPcb::HideAllSets() {
    ForEachSet([](CHoleSet* s) { s->m_visible = 0; });
}

void CPcb::ApplyDrillTable(const CDrillSet* drills, const CSettings& settings) {
    ForEachSet([&](CHoleSet* s) {
        // Stays in force without a table or when FindDiameter returns -1.
        COLORREF color = settings.m_selColor;
        // A stored size too large for a 32-bit radius gives the largest radius there is.
        int radius = static_cast<int>(
            std::clamp<std::int64_t>(std::int64_t{settings.m_undefSize} * 5, INT32_MIN, INT32_MAX));
        if (drills) {
            const int diameter = drills->FindDiameter(s->m_tool);
            if (diameter != -1) {
                color = settings.m_multiColor ? ToolColor(s->m_tool) : settings.m_holeColor;
                // Halved as an integer: a diameter of 75 gives 37.
                radius = diameter / 2;
            }
        }
        s->SetColor(color);
        s->m_radius = radius;
    });
}

void CPcb::ClearSelection(bool redraw) {
    // SelectHole lowers the set's count, so the walk ends at its last selected hole.
    for (CHoleSet* s : *this)
        for (CHole* h = s->GetHead(); h && s->SelectedCount() != 0; h = CHoleSet::GetNext(h))
            s->SelectHole(h, false);
    if (redraw) DrawBoard(*this);
}

void CPcb::DeleteSelected(COLORREF background) {
    for (CHoleSet* s : *this) {
        for (CHole* h = s->GetHead(); h && s->SelectedCount() != 0;) {
            // Taken now, because h may be destroyed below.
            CHole* next = CHoleSet::GetNext(h);
            if (h->IsSelected()) {
                DrawHole(*h, s->m_radius, background);  // erased from the view at once
                s->RemoveAt(h);
                delete h;
            }
            h = next;
        }
    }
}

bool CPcb::FindNextAt(int x, int y, CHoleSet*& s, CHole*& h) const {
    if (IsEmpty()) return false;
    // Resumes in s after h. In a later set h is not a member, so the search there starts at its
    // first hole. It does not wrap round to earlier sets.
    for (CHoleSet* set = (s && Find(s)) ? s : GetHead(); set; set = GetNext(set)) {
        if (set->FindNextAt(x, y, h)) {
            s = set;
            return true;
        }
    }
    return false;
}

}  // namespace tebo
