// The duplicate check: every hole within D of an earlier hole that stays is found, marked
// and painted in the selection colour, and deleted when the scan reaches it if so asked.
#include <new>
#include <vector>

#include "model/board_painter.h"
#include "model/pcb.h"
#include "model/settings.h"
#include "operations/duplicate_search.h"
#include "operations/duplicates_dlg.h"
#include "platform/host.h"
#include "platform/message_box.h"

namespace tebo {

namespace {

int Count(std::size_t n) {
    return static_cast<int>(n);  // a board holds far fewer holes than an int counts
}

}  // namespace

void CPcb::CheckDuplicates() {
    ClearSelection(true);
    CDuplicatesDlg params;
    if (params.DoModal() != IDOK) return;

    // The holes in scan order: the sets in board order, the holes in list order.
    std::vector<CHole*> holes;
    std::vector<CHoleSet*> setOf;
    std::vector<CPoint> points;
    std::size_t count = 0;
    for (const CHoleSet* s : *this) count += s->GetCount();
    holes.reserve(count);
    setOf.reserve(count);
    points.reserve(count);
    for (CHoleSet* s : *this)
        for (CHole* h : *s) {
            holes.push_back(h);
            setOf.push_back(s);
            points.push_back({h->m_x, h->m_y});
        }
    const std::size_t n = holes.size();

    CDuplicatesProgressDlg progress;
    progress.Create();
    IProgressSink& sink = progress;
    sink.Report(DUP_TOTAL, Count(n));
    sink.Report(DUP_VISITED, 0);
    sink.Report(DUP_FOUND, 0);
    const COLORREF background = AppSettings().m_backColor;
    const COLORREF selection = AppSettings().m_selColor;

    // What each kept hole finds, in scan order: it is found when the scan reaches that hole.
    // Memory is taken only here, before any hole changes.
    std::vector<std::uint32_t> first, foundBy;
    try {
        const std::vector<std::uint32_t> finder = FindDuplicates(points, params.m_distance);
        first.assign(n + 1, 0);
        for (std::uint32_t f : finder)
            if (f != kKeptHole) ++first[f + 1];
        for (std::size_t i = 0; i < n; ++i) first[i + 1] += first[i];
        foundBy.resize(first[n]);
        std::vector<std::uint32_t> fill(first.begin(), first.end() - 1);
        for (std::uint32_t j = 0; j < n; ++j)
            if (finder[j] != kKeptHole) foundBy[fill[finder[j]]++] = j;
    } catch (const std::bad_alloc&) {
        progress.DestroyWindow();  // the display goes with the check
        throw;
    }

    IHost* host = AfxGetHost();
    int found = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sink.Report(DUP_VISITED, Count(i + 1));
        CHole* h = holes[i];
        if (h->IsSelected()) {
            // Found earlier in this scan: never a reference.
            if (params.m_remove) {
                DrawHole(*h, setOf[i]->m_radius, background);
                setOf[i]->RemoveAt(h);
                delete h;
            }
            continue;
        }
        for (std::uint32_t k = first[i]; k < first[i + 1]; ++k) {
            const std::uint32_t j = foundBy[k];
            if (host) host->MessageBeep();
            setOf[j]->SelectHole(holes[j], true);
            DrawHole(*holes[j], setOf[j]->m_radius, selection);
            sink.Report(DUP_FOUND, ++found);
        }
    }

    progress.Flush();
    progress.DestroyWindow();
    progress.m_summary = true;
    progress.DoModal();
}

}  // namespace tebo
