// Painting the board view into a 1920 x 1080 image through the Qt host's image surface: the
// whole board ("&Vše") and a zoom at which a 64th of it is visible, at 1e4 to 1e6 holes. The
// "2x" benchmarks paint the same view on a screen of device pixel ratio 2 (an image of
// 3840 x 2160 pixels, the view still 1920 x 1080 client pixels).
// Arguments: holes, sorted (0 or 1: each set sorted along X, its list order then differs
// from the order of the holes in memory).
#include <benchmark/benchmark.h>

// The image type comes with the Qt host's surface.
#include "hosts/qt/qt_image_surface.h"
#include "view_bench_board.h"

namespace {

using namespace tebo;
using tebo::bench::kClient;
using tebo::bench::ProgramFor;

void Paint(benchmark::State& state, bool zoomed, bool afterUpdate, int ratio = 1) {
    auto& p = ProgramFor(static_cast<int>(state.range(0)), state.range(1) != 0);
    if (zoomed)
        p.ShowA64th();
    else
        p.ShowAll();
    QImage image(kClient.cx * ratio, kClient.cy * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    const CRect client{0, 0, kClient.cx, kClient.cy};
    {
        CQtImageSurface warm(image, client);
        p.View().OnPaint(warm, client);
    }
    for (auto _ : state) {
        if (afterUpdate) p.doc->UpdateAllViews(nullptr);  // every edit ends so
        CQtImageSurface surface(image, client);
        p.View().OnPaint(surface, client);
    }
    benchmark::DoNotOptimize(image.constBits());
}

void BM_QtPaintAll(benchmark::State& state) {
    Paint(state, false, false);
}
void BM_QtPaintAllAfterUpdate(benchmark::State& state) {
    Paint(state, false, true);
}
void BM_QtPaintA64th(benchmark::State& state) {
    Paint(state, true, false);
}
void BM_QtPaintA64thAfterUpdate(benchmark::State& state) {
    Paint(state, true, true);
}
void BM_QtPaintAll2x(benchmark::State& state) {
    Paint(state, false, false, 2);
}
void BM_QtPaintAllAfterUpdate2x(benchmark::State& state) {
    Paint(state, false, true, 2);
}
void BM_QtPaintA64th2x(benchmark::State& state) {
    Paint(state, true, false, 2);
}
void BM_QtPaintA64thAfterUpdate2x(benchmark::State& state) {
    Paint(state, true, true, 2);
}

// The first paint after the sets were sorted anew: the grid is rebuilt from lists whose
// order no longer matches the previous one.
void BM_QtPaintAllAfterReorder(benchmark::State& state) {
    auto& p = ProgramFor(static_cast<int>(state.range(0)), state.range(1) != 0);
    p.ShowAll();
    QImage image(kClient.cx, kClient.cy, QImage::Format_RGB32);
    const CRect client{0, 0, kClient.cx, kClient.cy};
    char axis = 'y';
    for (auto _ : state) {
        state.PauseTiming();
        for (CHoleSet* s : *p.doc->m_pPcb) s->Sort(axis);
        axis = axis == 'x' ? 'y' : 'x';
        p.doc->UpdateAllViews(nullptr);
        state.ResumeTiming();
        CQtImageSurface surface(image, client);
        p.View().OnPaint(surface, client);
    }
    benchmark::DoNotOptimize(image.constBits());
}

// The first paint after a sort command, which hands the sorted holes to the sets' hole
// objects in memory order: against BM_QtPaintAllAfterUpdate of an unsorted board, the cost
// of the new order on the paint.
void BM_QtPaintAllAfterSortCommand(benchmark::State& state) {
    auto& p = ProgramFor(static_cast<int>(state.range(0)), state.range(1) != 0);
    p.ShowAll();
    QImage image(kClient.cx, kClient.cy, QImage::Format_RGB32);
    const CRect client{0, 0, kClient.cx, kClient.cy};
    char axis = 'y';
    for (auto _ : state) {
        state.PauseTiming();
        for (CHoleSet* s : *p.doc->m_pPcb) s->SortAndLayOut(axis);
        axis = axis == 'x' ? 'y' : 'x';
        p.doc->UpdateAllViews(nullptr);
        state.ResumeTiming();
        CQtImageSurface surface(image, client);
        p.View().OnPaint(surface, client);
    }
    benchmark::DoNotOptimize(image.constBits());
}

// The first paint after an update notice, the board's centre at 100 %.
void BM_QtFirstPaintAt100(benchmark::State& state) {
    auto& p = ProgramFor(static_cast<int>(state.range(0)), state.range(1) != 0);
    p.ShowCentreAt(100);
    QImage image(kClient.cx, kClient.cy, QImage::Format_RGB32);
    const CRect client{0, 0, kClient.cx, kClient.cy};
    for (auto _ : state) {
        p.doc->UpdateAllViews(nullptr);
        CQtImageSurface surface(image, client);
        p.View().OnPaint(surface, client);
    }
    benchmark::DoNotOptimize(image.constBits());
}

void PanelSizes(benchmark::internal::Benchmark* b) {
    for (int holes : {1000000, 10000000}) b->Args({holes, 0});
    b->Unit(benchmark::kMillisecond);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int sorted : {0, 1})
        for (int holes : {10000, 100000, 1000000}) b->Args({holes, sorted});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_QtPaintAll)->Apply(Sizes);
BENCHMARK(BM_QtPaintAllAfterUpdate)->Apply(Sizes);
BENCHMARK(BM_QtPaintA64th)->Apply(Sizes);
BENCHMARK(BM_QtPaintA64thAfterUpdate)->Apply(Sizes);
BENCHMARK(BM_QtPaintAll2x)->Apply(Sizes);
BENCHMARK(BM_QtPaintAllAfterUpdate2x)->Apply(Sizes);
BENCHMARK(BM_QtPaintA64th2x)->Apply(Sizes);
BENCHMARK(BM_QtPaintA64thAfterUpdate2x)->Apply(Sizes);
BENCHMARK(BM_QtPaintAllAfterReorder)->Apply(Sizes);
BENCHMARK(BM_QtPaintAllAfterSortCommand)->Apply(Sizes);
BENCHMARK(BM_QtFirstPaintAt100)->Apply(PanelSizes);
BENCHMARK(BM_QtPaintAllAfterUpdate)->Name("BM_QtPaintAllAfterUpdate/panel")->Apply(PanelSizes);

}  // namespace

BENCHMARK_MAIN();
