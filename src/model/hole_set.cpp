/*
 * Keeps one tool's holes in a linked list with a count of the selected ones. Changes to the list
 * or to a hole's mark go through CountSelected, which hands the same change to the board holding
 * the set, so both totals move together. The bounds do not follow edits: they hold until
 * UpdateBounds or CopyFrom writes them again.
 */
#include "model/hole_set.h"

#include <cmath>

#include "model/extent.h"
#include "model/pcb.h"
#include "model/settings.h"

namespace tebo {

CHoleSet::CHoleSet() : m_color(CSettings{}.m_holeColor) {}

CHoleSet::CHoleSet(int tool) : m_color(0), m_tool(tool) {}

CHoleSet::~CHoleSet() {
    DeleteAllHoles();
}

void CHoleSet::CountSelected(std::ptrdiff_t change) {
    m_selected = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(m_selected) + change);
    if (m_pBoard) m_pBoard->CountSelected(change);
}

void CHoleSet::SelectHole(CHole* hole, bool on) {
    // Without this check, selecting a hole twice would count it twice.
    if (hole->IsSelected() == on) return;
    hole->SetSelected(on);
    CountSelected(on ? 1 : -1);
}

void CHoleSet::AddTail(CHole* hole) {
    CObList<CHole>::AddTail(hole);
    if (hole->IsSelected()) CountSelected(1);
}

void CHoleSet::RemoveAt(CHole* hole) {
    CObList<CHole>::RemoveAt(hole);
    if (hole->IsSelected()) CountSelected(-1);
}

CHole* CHoleSet::RemoveHead() {
    CHole* hole = GetHead();
    if (hole) RemoveAt(hole);
    return hole;
}

CHole* CHoleSet::RemoveTail() {
    CHole* hole = GetTail();
    if (hole) RemoveAt(hole);
    return hole;
}

// The holes keep their marks, so Sort can relink them with AddTail and the count builds up again.
void CHoleSet::RemoveAll() {
    CObList<CHole>::RemoveAll();
    CountSelected(-static_cast<std::ptrdiff_t>(m_selected));
}

void CHoleSet::DeleteAll() {
    CObList<CHole>::DeleteAll();
    // The stored count goes as a whole, since destroyed holes can no longer be asked.
    CountSelected(-static_cast<std::ptrdiff_t>(m_selected));
}

void CHoleSet::AppendAll(CHoleSet& other) {
    const auto moved = static_cast<std::ptrdiff_t>(other.m_selected);
    CObList<CHole>::AppendAll(other);
    // Between two sets of one board, 3 selected holes take the board's total down 3 and up 3
    // again.
    other.CountSelected(-moved);
    CountSelected(moved);
}

void CHoleSet::AppendAll(CObList<CHole>& other) {
    std::ptrdiff_t selected = 0;
    for (const CHole* h : other) selected += h->IsSelected();
    CObList<CHole>::AppendAll(other);
    CountSelected(selected);
}

void CHoleSet::UpdateBounds() {
    CExtent extent;
    for (const CHole* h : *this) extent.Add(h->m_x, h->m_x, h->m_y, h->m_y);
    extent.StoreInto(*this);
}

// Holes at (1, 1) and (4, 5) give 1.41 cut to 1, plus 5, so 6.
std::int64_t CHoleSet::PathLength() const {
    double px = 0.0, py = 0.0;
    std::int64_t sum = 0;
    for (const CHole* h : *this) {
        const double dx = h->m_x - px;
        const double dy = h->m_y - py;
        // At most about 6.1e9: every leg fits int64 before it is truncated.
        sum += static_cast<std::int64_t>(std::sqrt(dx * dx + dy * dy));
        px = h->m_x;
        py = h->m_y;
    }
    return sum;
}

COLORREF CHoleSet::SetColor(COLORREF color) {
    const COLORREF previous = m_color;
    m_color = color;
    return previous;
}

void CHoleSet::CopyFrom(const CHoleSet& src) {
    m_color = src.m_color;
    m_tool = src.m_tool;
    m_radius = src.m_radius;
    m_visible = src.m_visible;
    m_minX = src.m_minX;
    m_maxX = src.m_maxX;
    m_minY = src.m_minY;
    m_maxY = src.m_maxY;
    for (const CHole* h : src) AddTail(new CHole(h->m_x, h->m_y));
}

void CHoleSet::DetachHole(CHole* hole) {
    if (POSITION pos = Find(hole)) RemoveAt(pos);
}

void CHoleSet::DeleteHole(CHole* hole) {
    if (POSITION pos = Find(hole)) {
        // RemoveAt reads the hole's mark, so it has to come before the delete.
        RemoveAt(pos);
        delete hole;
    }
}

void CHoleSet::DeleteAllHoles() {
    DeleteAll();
}

// The search does not wrap round: past the last hole it returns false and leaves h as it was.
bool CHoleSet::FindNextAt(int x, int y, CHole*& h) const {
    if (IsEmpty()) return false;
    for (CHole* p = (h && Find(h)) ? GetNext(h) : GetHead(); p; p = GetNext(p)) {
        if (p->HitTest(x, y, m_radius)) {
            h = p;
            return true;
        }
    }
    return false;
}

}  // namespace tebo
