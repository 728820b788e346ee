// The edit menu at panel scale: the undo copy, one transform pass, the two sorts and the
// LPKF/HPGL export of a board of a million holes in five tools; the sorts also on single-tool
// sets of shapes that are hard on a sort.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/tebo_app.h"
#include "document/edit_commands.h"
#include "document/tebo_doc.h"
#include "hosts/script/headless_host.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "operations/lpkf_board_export.h"
#include "platform/message_box.h"

namespace {

using namespace tebo;

constexpr int kHoles = 1000000;
constexpr int kTools = 5;

// The program on the headless host with a million-hole board and a drill table.
struct Program {
    Program() {
        app.InitInstance();
        doc = TheDocument();
        std::mt19937 random(7);
        std::uniform_int_distribution<int> coordinate(0, 100000);
        for (int t = 1; t <= kTools; ++t) {
            auto* s = new CHoleSet(t);
            for (int i = 0; i < kHoles / kTools; ++i)
                s->AddTail(new CHole(coordinate(random), coordinate(random)));
            doc->m_pPcb->AddTail(s);
            doc->m_pDrills->AddTail(new CDrill(t, 100 * t));
        }
        doc->m_pPcb->UpdateBounds();
    }
    CHeadlessHost host;  // outlives the application
    CTeboApp app;
    CTeboDoc* doc = nullptr;
};

Program& TheProgram() {
    static Program program;
    return program;
}

// Every hole pointer of the board, so that a sorted board can be put back in the order it
// had, without copying a hole.
std::vector<std::vector<CHole*>> Order(CPcb& pcb) {
    std::vector<std::vector<CHole*>> order;
    for (CHoleSet* s : pcb) order.emplace_back(s->begin(), s->end());
    return order;
}

void Restore(CPcb& pcb, const std::vector<std::vector<CHole*>>& order) {
    std::size_t i = 0;
    for (CHoleSet* s : pcb) {
        s->RemoveAll();
        for (CHole* h : order[i]) s->AddTail(h);
        ++i;
    }
}

void BM_SwapXY(benchmark::State& state) {
    Program& p = TheProgram();
    for (auto _ : state) p.doc->m_pPcb->SwapXY();
    state.SetItemsProcessed(state.iterations() * kHoles);
}
BENCHMARK(BM_SwapXY)->Unit(benchmark::kMillisecond);

// A checked pass: every result is checked against the range first, then applied.
void BM_MirrorAboutX(benchmark::State& state) {
    Program& p = TheProgram();
    for (auto _ : state) benchmark::DoNotOptimize(p.doc->m_pPcb->MirrorAboutX());
    state.SetItemsProcessed(state.iterations() * kHoles);
}
BENCHMARK(BM_MirrorAboutX)->Unit(benchmark::kMillisecond);

void BM_Shift(benchmark::State& state) {
    Program& p = TheProgram();
    for (auto _ : state) {
        state.PauseTiming();
        p.host.QueueDialog(165, [](CHeadlessDialog& d) {
            d.Set(1112, "1");
            d.Click(1);
        });
        state.ResumeTiming();
        benchmark::DoNotOptimize(p.doc->m_pPcb->Shift(0, 0));
    }
    state.SetItemsProcessed(state.iterations() * kHoles);
    p.host.ClearTranscript();
}
BENCHMARK(BM_Shift)->Unit(benchmark::kMillisecond);

void BM_Sort(benchmark::State& state, char axis) {
    Program& p = TheProgram();
    const auto order = Order(*p.doc->m_pPcb);
    for (auto _ : state) {
        p.doc->m_pPcb->ForEachSet([axis](CHoleSet* s) { s->Sort(axis); });
        state.PauseTiming();
        Restore(*p.doc->m_pPcb, order);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kHoles);
}
BENCHMARK_CAPTURE(BM_Sort, x, 'x')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sort, y, 'y')->Unit(benchmark::kMillisecond);

// Single-tool sets of a million holes whose shape is hard on a sort: all on one line of equal
// X, a 1000 x 1000 lattice in random list order, all on one point; and a random one.
enum Shape { kRandom, kOneLine, kLattice, kCoincident };

std::unique_ptr<CHoleSet> ShapedSet(Shape shape) {
    auto s = std::make_unique<CHoleSet>(1);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> coordinate(0, 100000), step(0, 999);
    for (int i = 0; i < kHoles; ++i) {
        switch (shape) {
            case kRandom:
                s->AddTail(new CHole(coordinate(random), coordinate(random)));
                break;
            case kOneLine:
                s->AddTail(new CHole(50000, coordinate(random)));
                break;
            case kLattice:
                s->AddTail(new CHole(step(random) * 100, step(random) * 100));
                break;
            case kCoincident:
                s->AddTail(new CHole(31337, 4242));
                break;
        }
    }
    return s;
}

// The sort that keeps the hole objects (what the set's Sort does), in both axes in turn.
void BM_SortShape(benchmark::State& state) {
    CHeadlessHost host;
    const auto s = ShapedSet(static_cast<Shape>(state.range(0)));
    const std::vector<CHole*> order(s->begin(), s->end());
    char axis = state.range(1) ? 'y' : 'x';
    for (auto _ : state) {
        s->Sort(axis);
        state.PauseTiming();
        s->RemoveAll();
        for (CHole* h : order) s->AddTail(h);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kHoles);
}

// The sort of the sort commands, which lays the sorted holes out in memory order.
void BM_SortAndLayOutShape(benchmark::State& state) {
    CHeadlessHost host;
    const auto s = ShapedSet(static_cast<Shape>(state.range(0)));
    const std::vector<CHole*> order(s->begin(), s->end());
    std::vector<std::pair<std::int32_t, std::int32_t>> holes;
    for (const CHole* h : *s) holes.emplace_back(h->m_x, h->m_y);
    char axis = state.range(1) ? 'y' : 'x';
    for (auto _ : state) {
        s->SortAndLayOut(axis);
        state.PauseTiming();
        s->RemoveAll();
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i]->m_x = holes[i].first;
            order[i]->m_y = holes[i].second;
            s->AddTail(order[i]);
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kHoles);
}

void Shapes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"shape", "by_y"});
    for (int shape : {kRandom, kOneLine, kLattice, kCoincident})
        for (int byY : {0, 1}) b->Args({shape, byY});
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_SortShape)->Apply(Shapes);
BENCHMARK(BM_SortAndLayOutShape)->Apply(Shapes);

// A second sort of a sorted board: the sort command's, whose first sort left the list in
// memory order, against the plain one, whose list then runs through memory at random.
void BM_SortAgain(benchmark::State& state) {
    Program& p = TheProgram();
    const bool layOut = state.range(0) != 0;
    const auto order = Order(*p.doc->m_pPcb);
    std::vector<std::pair<std::int32_t, std::int32_t>> holes;
    p.doc->m_pPcb->ForEachHole([&](CHole* h) { holes.emplace_back(h->m_x, h->m_y); });
    for (auto _ : state) {
        state.PauseTiming();
        p.doc->m_pPcb->ForEachSet(
            [&](CHoleSet* s) { layOut ? s->SortAndLayOut('x') : s->Sort('x'); });
        state.ResumeTiming();
        p.doc->m_pPcb->ForEachSet(
            [&](CHoleSet* s) { layOut ? s->SortAndLayOut('y') : s->Sort('y'); });
        state.PauseTiming();
        Restore(*p.doc->m_pPcb, order);
        std::size_t i = 0;
        p.doc->m_pPcb->ForEachHole([&](CHole* h) {
            h->m_x = holes[i].first;
            h->m_y = holes[i].second;
            ++i;
        });
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kHoles);
}
BENCHMARK(BM_SortAgain)->ArgName("lay_out")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole export: copy, transform (the shift dialog answered at once), format and write
// the five files into a temporary folder.
void BM_Export(benchmark::State& state, bool hpgl) {
    Program& p = TheProgram();
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tebo-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string name = (dir / "panel.drl").string();
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        p.host.QueueDialog(165, [](CHeadlessDialog& d) { d.Click(1); });
        state.ResumeTiming();
        benchmark::DoNotOptimize(ExportLpkf(*p.doc->m_pPcb, *p.doc->m_pDrills, name, hpgl));
    }
    std::uintmax_t bytes = 0;
    for (const auto& e : fs::directory_iterator(dir)) bytes += e.file_size();
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
    state.SetItemsProcessed(state.iterations() * kHoles);
    fs::remove_all(dir);
    p.host.ClearTranscript();
}
BENCHMARK_CAPTURE(BM_Export, lpkf, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, hpgl, true)->Unit(benchmark::kMillisecond);

// The undo copy and undo last: every cycle of them leaves the board's holes where the
// allocator put them, which the checked pass after them shows.
void BM_BackupForUndo(benchmark::State& state) {
    Program& p = TheProgram();
    for (auto _ : state) {
        BackupForUndo(*p.doc);  // empties the previous copy, then copies the board
        benchmark::DoNotOptimize(p.doc->m_pUndoPcb->GetHead());
    }
    state.SetItemsProcessed(state.iterations() * kHoles);
    p.doc->m_pUndoPcb->RemoveAllSets();
}
BENCHMARK(BM_BackupForUndo)->Unit(benchmark::kMillisecond);

// The copy alone, into an empty board (what the export makes).
void BM_CopyBoard(benchmark::State& state) {
    Program& p = TheProgram();
    for (auto _ : state) {
        CPcb copy;
        copy.CopyFrom(*p.doc->m_pPcb);
        benchmark::DoNotOptimize(copy.GetHead());
        state.PauseTiming();
        copy.RemoveAllSets();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kHoles);
}
BENCHMARK(BM_CopyBoard)->Unit(benchmark::kMillisecond);

// Undo puts the copy's sets back whole; the board it replaces is destroyed.
void BM_Undo(benchmark::State& state) {
    Program& p = TheProgram();
    for (auto _ : state) {
        state.PauseTiming();
        BackupForUndo(*p.doc);
        state.ResumeTiming();
        UndoLastEdit(*p.doc);
        benchmark::DoNotOptimize(p.doc->m_pPcb->GetHead());
    }
    state.SetItemsProcessed(state.iterations() * kHoles);
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_MirrorAboutX)->Name("BM_MirrorAboutX/after_undo")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
