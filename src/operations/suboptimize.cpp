// Suboptimisation: the drilling order of every hole set rebuilt nearest neighbour first.
#include <new>
#include <vector>

#include "model/pcb.h"
#include "operations/drilling_order.h"
#include "operations/suboptimize_dlg.h"
#include "platform/message_box.h"

namespace tebo {

namespace {

// The progress display while a run lasts, and the holes placed so far in the whole run.
CSuboptimizeProgressDlg* g_progress = nullptr;
int g_placed = 0;

int Count(std::size_t n) {
    return static_cast<int>(n);  // a board holds far fewer holes than an int counts
}

}  // namespace

void CPcb::Suboptimize() {
    std::size_t total = 0;
    for (const CHoleSet* s : *this) total += s->GetCount();
    auto* progress = new (std::nothrow) CSuboptimizeProgressDlg;
    if (!progress) {
        AfxMessageBox("Chyba konstruktoru dialogu", MB_OK);
        return;
    }
    progress->Create();
    g_progress = progress;
    progress->SetTotal(Count(total));
    progress->SetDone(0);
    progress->m_firstSet = true;
    ForEachSet([this](CHoleSet* s) { SuboptimizeSet(s); });
    progress->Flush();  // the last counts are what the display shows as it closes
    progress->DestroyWindow();
    delete progress;
    g_progress = nullptr;
}

void CPcb::SuboptimizeSet(CHoleSet* set) {
    CHoleSet optSet(set->m_tool);
    if (g_progress && g_progress->m_firstSet) {
        g_placed = 0;
        g_progress->m_firstSet = false;
    }
    if (g_progress) {
        g_progress->SetSetLabel(set->m_tool);
        g_progress->SetSetTotal(Count(set->GetCount()));
        g_progress->SetSetDone(0);
    }

    std::vector<CHole*> holes(set->begin(), set->end());
    std::vector<CPoint> points;
    points.reserve(holes.size());
    for (const CHole* h : holes) points.push_back({h->m_x, h->m_y});
    const int placedBefore = g_placed;
    const std::vector<std::uint32_t> order =
        NearestNeighbourOrder(points, [placedBefore](std::size_t placed) {
            g_placed = placedBefore + Count(placed);
            if (!g_progress) return;
            g_progress->SetDone(g_placed);
            g_progress->SetSetDone(Count(placed));
        });
    // Every hole moves to optSet in its new order, unselected, and then back.
    set->RemoveAll();
    for (std::uint32_t i : order) optSet.AddTail(holes[i]->SetSelected(false));

    const std::size_t hCount = optSet.GetCount();
    if (hCount == 0) AfxMessageBox("Chyba - hCount == 0", MB_OK);
    set->AppendAll(optSet);
    if (!optSet.IsEmpty()) AfxMessageBox("Chyba - optSet neni prazdny", MB_OK);
    if (hCount != set->GetCount()) AfxMessageBox("Chyba při optimalizaci", MB_OK);
}

}  // namespace tebo
