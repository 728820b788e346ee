// The tidying operations at panel scale: the nearest-neighbour drilling order of one set,
// the duplicate search, and a 10 x 10 panel of a 1e4-hole board with its undo.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/tebo_app.h"
#include "document/edit_commands.h"
#include "document/tebo_doc.h"
#include "hosts/script/headless_host.h"
#include "model/pcb.h"
#include "operations/drilling_order.h"
#include "operations/duplicate_search.h"
#include "operations/panel_copies.h"

namespace {

using namespace tebo;

// Spread evenly over a 100 x 100 inch panel.
std::vector<CPoint> Spread(int n, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> coordinate(0, 100000);
    std::vector<CPoint> points(n);
    for (CPoint& p : points) p = {coordinate(random), coordinate(random)};
    return points;
}

// Groups of about 20 holes within 20 mils of their centre: most of them lie within D of
// another for D = 50, and many for D = 5.
std::vector<CPoint> Clustered(int n, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> coordinate(0, 100000), offset(-20, 20);
    std::vector<CPoint> centres(n / 20);
    for (CPoint& c : centres) c = {coordinate(random), coordinate(random)};
    std::uniform_int_distribution<std::size_t> which(0, centres.size() - 1);
    std::vector<CPoint> points(n);
    for (CPoint& p : points) {
        const CPoint c = centres[which(random)];
        p = {c.x + offset(random), c.y + offset(random)};
    }
    return points;
}

// A drilled lattice at 50 mils, listed row by row: every step has ties.
std::vector<CPoint> Lattice(int n) {
    std::vector<CPoint> points(n);
    int side = 1;
    while (side * side < n) ++side;
    for (int i = 0; i < n; ++i) points[i] = {i % side * 50, i / side * 50};
    return points;
}

void BM_DrillingOrder(benchmark::State& state, int kind) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<CPoint> points = kind == 0   ? Spread(n, 1)
                                       : kind == 1 ? Clustered(n, 1)
                                                   : Lattice(n);
    for (auto _ : state) benchmark::DoNotOptimize(NearestNeighbourOrder(points).data());
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK_CAPTURE(BM_DrillingOrder, spread, 0)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrillingOrder, clustered, 1)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrillingOrder, lattice, 2)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Rows of 100 mils, each along X: the order of a board sorted for drilling.
std::vector<CPoint> InRows(std::vector<CPoint> points) {
    std::sort(points.begin(), points.end(), [](CPoint a, CPoint b) {
        return a.y / 100 != b.y / 100 ? a.y / 100 < b.y / 100 : a.x < b.x;
    });
    return points;
}

// Boards whose list order is random (the worst case for the search's memory) and the same
// boards in drilling order.
void BM_FindDuplicates(benchmark::State& state, bool clustered, bool rows) {
    constexpr int kHoles = 1000000;
    std::vector<CPoint> points = clustered ? Clustered(kHoles, 2) : Spread(kHoles, 2);
    if (rows) points = InRows(std::move(points));
    const auto d = static_cast<std::uint32_t>(state.range(0));
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<std::uint32_t> finder = FindDuplicates(points, d);
        found = 0;
        for (std::uint32_t f : finder) found += f != kKeptHole;
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
    state.SetItemsProcessed(state.iterations() * kHoles);
}
#define TEBO_DUPLICATE_BENCH(name, clustered, rows)             \
    BENCHMARK_CAPTURE(BM_FindDuplicates, name, clustered, rows) \
        ->Arg(0)                                                \
        ->Arg(5)                                                \
        ->Arg(50)                                               \
        ->Unit(benchmark::kMillisecond)
TEBO_DUPLICATE_BENCH(spread_random_order, false, false);
TEBO_DUPLICATE_BENCH(clustered_random_order, true, false);
TEBO_DUPLICATE_BENCH(spread_in_rows, false, true);
TEBO_DUPLICATE_BENCH(clustered_in_rows, true, true);

// The program on the headless host, whose board is put in place for each measurement.
struct Program {
    Program() { app.InitInstance(); }
    CTeboDoc& Doc() { return *TheDocument(); }
    void Board(const std::vector<CPoint>& points, int sets) {
        Doc().m_pPcb->RemoveAllSets();
        Doc().m_pUndoPcb->RemoveAllSets();
        for (int t = 0; t < sets; ++t) {
            auto* s = new CHoleSet(t + 1);
            for (std::size_t i = t; i < points.size(); i += sets)
                s->AddTail(new CHole(points[i].x, points[i].y));
            Doc().m_pPcb->AddTail(s);
        }
        Doc().m_pPcb->UpdateBounds();
    }
    CHeadlessHost host;  // outlives the application
    CTeboApp app;
};

Program& TheProgram() {
    static Program program;
    return program;
}

// The whole command on one set: the undo copy, the drill table, the progress display, the
// order and the holes relinked in it.
void BM_SuboptimizeCommand(benchmark::State& state) {
    Program& p = TheProgram();
    const std::vector<CPoint> points = Spread(static_cast<int>(state.range(0)), 4);
    for (auto _ : state) {
        state.PauseTiming();
        p.Board(points, 1);
        p.host.ClearTranscript();
        state.ResumeTiming();
        p.app.DoCommand(32779);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SuboptimizeCommand)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The check with its dialogs answered, without the frame of the command around it (the undo
// copy of edit_bench): the selection cleared and drawn, the search, every found hole marked,
// beeped and painted (or erased and deleted), the summary.
void BM_CheckDuplicates(benchmark::State& state, bool clustered, bool remove) {
    Program& p = TheProgram();
    constexpr int kHoles = 1000000;
    const std::vector<CPoint> points = InRows(clustered ? Clustered(kHoles, 5) : Spread(kHoles, 5));
    const std::string d = std::to_string(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        p.Board(points, 5);
        p.host.ClearTranscript();
        p.host.QueueDialog(167, [&](CHeadlessDialog& dlg) {
            dlg.Set(1129, d);
            if (remove) dlg.Check(1128, 1);
            dlg.Click(1);
        });
        p.host.QueueDialog(168, [](CHeadlessDialog& dlg) { dlg.Click(1); });
        state.ResumeTiming();
        p.Doc().m_pPcb->CheckDuplicates();
    }
    state.SetItemsProcessed(state.iterations() * kHoles);
}
#define TEBO_CHECK_DUPLICATES_BENCH(name, clustered, remove)       \
    BENCHMARK_CAPTURE(BM_CheckDuplicates, name, clustered, remove) \
        ->Arg(0)                                                   \
        ->Arg(5)                                                   \
        ->Arg(50)                                                  \
        ->Unit(benchmark::kMillisecond)
TEBO_CHECK_DUPLICATES_BENCH(spread, false, false);
TEBO_CHECK_DUPLICATES_BENCH(clustered, true, false);
TEBO_CHECK_DUPLICATES_BENCH(clustered_removing, true, true);

// A 10 x 10 panel of a 1e4-hole board with the command and its dialog, then undo.
void BM_PanelizeCommandAndUndo(benchmark::State& state) {
    Program& p = TheProgram();
    const std::vector<CPoint> points = Spread(10000, 3);
    p.Board(points, 4);
    for (auto _ : state) {
        p.host.QueueDialog(161, [](CHeadlessDialog& dlg) {
            dlg.Set(1099, "100001");
            dlg.Set(1100, "10");
            dlg.Set(1101, "100001");
            dlg.Set(1102, "10");
            dlg.Click(1);
        });
        p.app.DoCommand(32785);
        p.app.DoCommand(57643);
        benchmark::DoNotOptimize(p.Doc().m_pPcb->GetHead());
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
    p.host.ClearTranscript();
}
BENCHMARK(BM_PanelizeCommandAndUndo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
