// The edit menu at panel scale: the undo copy, one transform pass, the two sorts and the
// LPKF/HPGL export of a board of a million holes in five tools.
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
#include "io/lpkf_export.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "platform/headless/headless_host.h"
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
