// Suboptimisation: the drilling order of every hole set rebuilt nearest neighbour first.
#include <new>
#include <vector>

#include "model/pcb.h"
#include "operations/drilling_order.h"
#include "operations/suboptimize_dlg.h"
#include "platform/message_box.h"

namespace tebo {

namespace {

// What a run reports to while it lasts (its progress display), whether the next set is the
// run's first, and the holes placed so far in the whole run.
IProgressSink* g_progress = nullptr;
bool g_firstSet = false;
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
    g_progress->Report(SUBOPT_TOTAL, Count(total));
    g_progress->Report(SUBOPT_DONE, 0);
    g_firstSet = true;
    try {
        ForEachSet([this](CHoleSet* s) { SuboptimizeSet(s); });
    } catch (const std::bad_alloc&) {
        // The display goes with the run; what memory refused is for the caller to say.
        progress->DestroyWindow();
        delete progress;
        g_progress = nullptr;
        throw;
    }
    progress->Flush();  // the last counts are what the display shows as it closes
    progress->DestroyWindow();
    delete progress;
    g_progress = nullptr;
}

void CPcb::SuboptimizeSet(CHoleSet* set) {
    CHoleSet optSet(set->m_tool);
    if (g_progress && g_firstSet) {
        g_placed = 0;
        g_firstSet = false;
    }
    if (g_progress) {
        g_progress->Report(SUBOPT_SET_TOOL, set->m_tool);
        g_progress->Report(SUBOPT_SET_TOTAL, Count(set->GetCount()));
        g_progress->Report(SUBOPT_SET_DONE, 0);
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
            g_progress->Report(SUBOPT_DONE, g_placed);
            g_progress->Report(SUBOPT_SET_DONE, Count(placed));
        });
    // Every hole moves to optSet in its new order, unselected, and then back.
    set->RemoveAll();
    for (std::uint32_t i : order) {
        optSet.AddTail(holes[i]);
        optSet.SelectHole(holes[i], false);
    }

    const std::size_t hCount = optSet.GetCount();
    if (hCount == 0) AfxMessageBox("Chyba - hCount == 0", MB_OK);
    set->AppendAll(optSet);
    if (!optSet.IsEmpty()) AfxMessageBox("Chyba - optSet neni prazdny", MB_OK);
    if (hCount != set->GetCount()) AfxMessageBox("Chyba při optimalizaci", MB_OK);
}

}  // namespace tebo
