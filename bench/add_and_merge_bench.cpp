// The operations that add holes or merge tools, on a board of a million holes over a
// hundred tools: unification, a row of control holes, an order number and pre-drilling.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "app/tebo_app.h"
#include "document/tebo_doc.h"
#include "hosts/script/headless_host.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "operations/control_holes.h"
#include "operations/order_number.h"
#include "operations/pre_drilling.h"
#include "operations/unify_drills.h"
#include "resources/resource_ids.h"

namespace {

using namespace tebo;

constexpr int kHoles = 1000000;
constexpr int kTools = 100;

// Tool t has the diameter 300 + 10 t (0.79 to 3.30 mm): neighbours merge under either step,
// and the thirty tools over 2.54 mm are pre-drilled.
int DiameterOf(int tool) {
    return 300 + 10 * tool;
}

struct Board {
    Board() {
        std::mt19937 random(11);
        std::uniform_int_distribution<int> coordinate(0, 100000);
        holes.resize(kTools);
        for (int t = 1; t <= kTools; ++t)
            for (int i = 0; i < kHoles / kTools; ++i)
                holes[t - 1].push_back(new CHole(coordinate(random), coordinate(random)));
        Rebuild();
    }
    ~Board() { pcb.RemoveAllSets(); }

    // The setting-up between iterations takes far longer than most of these operations, so each
    // runs a fixed number of times.

    // Puts every hole back into its own tool's set and the drill table back as it was,
    // without creating or copying a hole.
    void Rebuild() {
        for (CHoleSet* s : pcb) s->RemoveAll();
        while (CHoleSet* s = pcb.RemoveHead()) delete s;
        drills.DeleteAll();
        for (int t = 1; t <= kTools; ++t) {
            auto* s = new CHoleSet(t);
            for (CHole* h : holes[t - 1]) s->AddTail(h);
            pcb.AddTail(s);
            drills.AddTail(new CDrill(t, DiameterOf(t)));
        }
        pcb.UpdateBounds();
    }
    // Destroys the holes appended to the sets since the board was built.
    void DropAdded() {
        for (CHoleSet* s : pcb)
            while (s->GetCount() > holes[s->m_tool - 1].size()) delete s->RemoveTail();
    }

    CHeadlessHost host;
    CPcb pcb;
    CDrillSet drills;
    std::vector<std::vector<CHole*>> holes;
};

Board& TheBoard() {
    static Board board;
    return board;
}

void BM_UnifyDrills(benchmark::State& state) {
    Board& b = TheBoard();
    const int unifRound = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(UnifyDrills(b.pcb, &b.drills, unifRound));
        state.PauseTiming();
        state.counters["sets"] = static_cast<double>(b.pcb.GetCount());
        b.Rebuild();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kHoles);
}
BENCHMARK(BM_UnifyDrills)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_AddControlHoles(benchmark::State& state) {
    Board& b = TheBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(AddControlHoleRow(b.pcb, 120000, 0, 0, 400));
        state.PauseTiming();
        b.DropAdded();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddControlHoles)->Iterations(50)->Unit(benchmark::kMillisecond);

// The last set's tool, so that finding the set walks the whole board.
void BM_AddOrderNumber(benchmark::State& state) {
    Board& b = TheBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            AddOrderNumberHoles(b.pcb, kTools, "PM 1234567890 HFELOVZ", 120000, 0, 1));
        state.PauseTiming();
        b.DropAdded();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddOrderNumber)->Iterations(50)->Unit(benchmark::kMillisecond);

// What the dialog and its OK do: the proposals, the copies of the 300 000 holes of the
// large tools, and the copies appended to the pre-drill set.
void BM_AddPreDrilling(benchmark::State& state) {
    Board& b = TheBoard();
    for (auto _ : state) {
        const CPreDrillProposal proposal = ProposePreDrilling(b.pcb, &b.drills);
        {
            CHoleSet collection;
            CollectPreDrillHoles(b.pcb, proposal.largeLines, collection);
            benchmark::DoNotOptimize(AppendPreDrilling(b.pcb, proposal.preDrillText, collection));
        }
        state.PauseTiming();
        b.DropAdded();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddPreDrilling)->Iterations(10)->Unit(benchmark::kMillisecond);

// The whole commands as the operator runs them, with their dialogs answered at once: the
// frame around each operation (the undo copy of the usual frame, the bounds recomputed, the
// drill table applied after unification) is part of what they take.
struct Program {
    Program() {
        app.InitInstance();
        doc = TheDocument();
        Board& b = TheBoard();
        doc->m_pPcb->CopyFrom(b.pcb);
        for (const CDrill* d : b.drills)
            doc->m_pDrills->AddTail(new CDrill(d->m_tool, d->m_diameter));
        doc->m_pPcb->UpdateBounds();
    }
    CHeadlessHost host;  // outlives the application
    CTeboApp app;
    CTeboDoc* doc = nullptr;
};

void BM_Command(benchmark::State& state, int id) {
    static Program p;
    for (auto _ : state) {
        state.PauseTiming();
        // The board as it was: every set back to its own holes, the drill table rebuilt.
        CPcb& pcb = *p.doc->m_pPcb;
        Board& b = TheBoard();
        pcb.RemoveAllSets();
        pcb.CopyFrom(b.pcb);
        p.doc->m_pDrills->DeleteAll();
        for (const CDrill* d : b.drills)
            p.doc->m_pDrills->AddTail(new CDrill(d->m_tool, d->m_diameter));
        switch (id) {
            case ID_EDIT_CONTROL_HOLES:
                p.host.QueueDialog(IDD_CONTROL_HOLES, [](CHeadlessDialog& d) {
                    d.Set(IDC_ADD_X, "120000");
                    d.Click(IDOK_ID);
                });
                break;
            case ID_EDIT_ORDER_NUMBER:
                p.host.QueueDialog(IDD_ORDER_NUMBER, [](CHeadlessDialog& d) {
                    d.Set(IDC_ADD_TEXT, "PM 1234567890 HFELOVZ");
                    d.Set(IDC_ADD_X, "120000");
                    d.Click(IDOK_ID);
                });
                break;
            case ID_EDIT_PREDRILL:
                p.host.QueueDialog(IDD_PREDRILL, [](CHeadlessDialog& d) { d.Click(IDOK_ID); });
                break;
            default:
                break;
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(p.app.DoCommand(id));
    }
    state.SetItemsProcessed(state.iterations() * kHoles);
    p.host.ClearTranscript();
}
BENCHMARK_CAPTURE(BM_Command, unify, ID_EDIT_UNIFY)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, control_holes, ID_EDIT_CONTROL_HOLES)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, order_number, ID_EDIT_ORDER_NUMBER)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, predrill, ID_EDIT_PREDRILL)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
