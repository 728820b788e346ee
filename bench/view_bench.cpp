// The board view's own work at panel scale, on a surface that draws nothing: the mapping,
// culling and order of a full paint and of a zoomed one, with and without the grid over the
// holes already built, and the rubber band's selection. Arguments: holes, sorted (0 or 1).
#include <benchmark/benchmark.h>

#include <memory>

#include "view/board_drawing.h"
#include "view/board_index.h"
#include "view/view_mapping.h"
#include "view_bench_board.h"

namespace {

using namespace tebo;
using tebo::bench::kClient;
using tebo::bench::ProgramFor;

class CountingSurface : public ISurface {
  public:
    void FillRect(const CRect&, COLORREF) override { ++calls; }
    void FillEllipse(const CRect&, COLORREF) override { ++calls; }
    void FrameRect(const CRect&, COLORREF) override { ++calls; }
    long long calls = 0;
};

void Paint(benchmark::State& state, bool zoomed, bool afterUpdate) {
    auto& p = ProgramFor(static_cast<int>(state.range(0)), state.range(1) != 0);
    if (zoomed)
        p.ShowA64th();
    else
        p.ShowAll();
    CountingSurface surface;
    const CRect client{0, 0, kClient.cx, kClient.cy};
    p.View().OnPaint(surface, client);
    for (auto _ : state) {
        if (afterUpdate) p.doc->UpdateAllViews(nullptr);  // every edit ends so
        p.View().OnPaint(surface, client);
    }
    benchmark::DoNotOptimize(surface.calls);
    state.counters["calls"] =
        static_cast<double>(surface.calls) / static_cast<double>(state.iterations() + 1);
}

void BM_PaintAll(benchmark::State& state) {
    Paint(state, false, false);
}
void BM_PaintAllAfterUpdate(benchmark::State& state) {
    Paint(state, false, true);
}
void BM_PaintA64th(benchmark::State& state) {
    Paint(state, true, false);
}
void BM_PaintA64thAfterUpdate(benchmark::State& state) {
    Paint(state, true, true);
}

// A band over the whole board: the release walks every hole.
void BM_BandRelease(benchmark::State& state) {
    auto& p = ProgramFor(static_cast<int>(state.range(0)), state.range(1) != 0);
    p.ShowAll();
    CountingSurface surface;
    p.View().OnPaint(surface, CRect{0, 0, kClient.cx, kClient.cy});  // the board is seen first
    for (auto _ : state) {
        p.View().OnLButtonDown(MK_LBUTTON, {0, 0});
        p.View().OnLButtonUp(0, {kClient.cx - 1, kClient.cy - 1});
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int sorted : {0, 1})
        for (int holes : {10000, 100000, 1000000}) b->Args({holes, sorted});
    b->Unit(benchmark::kMillisecond);
}

// The first paint after an update notice at panel scale, the board's centre at 100 % and
// the whole board, up to ten million holes.
void BM_FirstPaintAt100(benchmark::State& state) {
    auto& p = ProgramFor(static_cast<int>(state.range(0)), state.range(1) != 0);
    p.ShowCentreAt(100);
    CountingSurface surface;
    const CRect client{0, 0, kClient.cx, kClient.cy};
    for (auto _ : state) {
        p.doc->UpdateAllViews(nullptr);
        p.View().OnPaint(surface, client);
    }
    benchmark::DoNotOptimize(surface.calls);
}

// The same with an index that has no memory yet, as the first paint after the program
// started: the grid is built in fresh memory, then the centre painted through it.
void BM_FirstPaintAt100FreshIndex(benchmark::State& state) {
    auto& p = ProgramFor(static_cast<int>(state.range(0)), state.range(1) != 0);
    p.ShowCentreAt(100);
    CountingSurface surface;
    const CRect client{0, 0, kClient.cx, kClient.cy};
    CViewMapping dc;
    p.View().OnPrepareDC(dc);
    for (auto _ : state) {
        auto index = std::make_unique<CBoardIndex>();
        index->Build(*p.doc->m_pPcb);
        PaintBoard(surface, dc, p.View().m_scale, *p.doc->m_pPcb, client, index.get());
        state.PauseTiming();
        index.reset();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(surface.calls);
}

void PanelSizes(benchmark::internal::Benchmark* b) {
    for (int holes : {1000000, 10000000}) b->Args({holes, 0});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_PaintAll)->Apply(Sizes);
BENCHMARK(BM_PaintAllAfterUpdate)->Apply(Sizes);
BENCHMARK(BM_PaintA64th)->Apply(Sizes);
BENCHMARK(BM_PaintA64thAfterUpdate)->Apply(Sizes);
BENCHMARK(BM_BandRelease)->Apply(Sizes);
BENCHMARK(BM_FirstPaintAt100)->Apply(PanelSizes);
BENCHMARK(BM_FirstPaintAt100FreshIndex)->Apply(PanelSizes);
BENCHMARK(BM_PaintAllAfterUpdate)->Name("BM_PaintAllAfterUpdate/panel")->Apply(PanelSizes);

}  // namespace

BENCHMARK_MAIN();
