/*
 * Reorders the holes of each set into a shorter drilling path where one is found. A first pass
 * measures every set, so the board's totals are known before any search starts; a second searches
 * set by set and rebuilds each list from the order returned. The command runs both under a
 * progress window and ends with the summary dialog.
 */
#include "operations/optimize_path.h"

#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "model/pcb.h"
#include "operations/path_optimizer.h"
#include "operations/path_progress_dlg.h"

namespace tebo {

namespace {

std::vector<CPoint> Points(const std::vector<CHole*>& holes) {
    std::vector<CPoint> points;
    points.reserve(holes.size());
    for (const CHole* h : holes) points.push_back({h->m_x, h->m_y});
    return points;
}

// The identity order 0 to n-1: PathLengthOf then measures the list as it stands, and OptimizePath
// starts from it.
std::vector<std::uint32_t> ListOrder(std::size_t n) {
    std::vector<std::uint32_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(i);
    return order;
}

}  // namespace

PathSummary OptimizeDrillPaths(CPcb& pcb, CPathProgressDlg& progress) {
    std::vector<std::int64_t> before;
    std::int64_t total = 0;
    int holes = 0;
    for (const CHoleSet* s : pcb) {
        const std::vector<CHole*> list(s->begin(), s->end());
        before.push_back(PathLengthOf(Points(list), ListOrder(list.size())));
        total += before.back();
        holes += static_cast<int>(s->GetCount());
    }
    progress.Report(PATH_HOLES, holes);
    progress.Report(PATH_HOLES_DONE, 0);
    progress.SetBoard(total, total);

    PathSummary summary;
    std::int64_t now = total;  // the board's path as it stands
    int done = 0;
    std::size_t index = 0;
    for (CHoleSet* s : pcb) {
        const std::int64_t was = before[index++];
        const int count = static_cast<int>(s->GetCount());
        // Entered with equal lengths before the stop check, so sets skipped after a stop still
        // appear, as unchanged.
        SetPathChange& change = summary.sets.emplace_back(SetPathChange{s->m_tool, was, was});
        if (!progress.Stopped()) {
            const std::vector<CHole*> list(s->begin(), s->end());
            const std::vector<CPoint> points = Points(list);
            progress.SetSet(s->m_tool, was, was);
            progress.Flush();  // a new set shows at once: its search takes a while to report
            // The shortest path a stop would have kept so far: what the set has got.
            std::int64_t shown = was;
            const std::vector<std::uint32_t> order =
                OptimizePath(points, ListOrder(list.size()), [&](const PathStatus& status) {
                    if (status.length < shown) {
                        shown = status.length;
                        progress.SetSet(s->m_tool, was, shown);
                        // The board's path with this set's old length replaced: now 900, was 300
                        // and shown 250 give 850.
                        progress.SetBoard(total, now - was + shown);
                    }
                    progress.Report(PATH_HOLES_DONE, done + static_cast<int>(status.done * count));
                    return progress.KeepGoing();
                });
            // The pointers stay in list, so the emptied set is refilled with the same holes in
            // their new order.
            s->RemoveAll();
            for (std::uint32_t i : order) s->AddTail(list[i]);
            // Measured afresh, as the last report may predate the final order; never above was,
            // since OptimizePath keeps the given order unless another is no longer.
            change.after = PathLengthOf(points, order);
            now += change.after - was;
            progress.SetSet(s->m_tool, was, change.after);
            progress.SetBoard(total, now);
        }
        // Skipped sets count too, so the figure still ends at the board's total.
        done += count;
        progress.Report(PATH_HOLES_DONE, done);
        progress.KeepGoing();
    }
    pcb.ClearSelection(false);
    summary.stopped = progress.Stopped();
    return summary;
}

void CPcb::OptimizeDrillPath() {
    CPathProgressDlg progress;
    progress.Create();
    PathSummary summary;
    try {
        summary = OptimizeDrillPaths(*this, progress);
    } catch (const std::bad_alloc&) {
        progress.DestroyWindow();  // the display goes with the run
        throw;
    }
    progress.Flush();  // the last figures are what the display shows as it closes
    progress.DestroyWindow();
    CPathSummaryDlg(std::move(summary)).DoModal();
}

}  // namespace tebo
