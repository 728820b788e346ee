// Opening the information dialog on a panel-sized board: 1e6 holes in 100 tools, every
// figure computed (list, histogram, path, extents) and shown in the scripted host's window.
#include <benchmark/benchmark.h>

#include <random>

#include "hosts/script/headless_dialog.h"
#include "hosts/script/headless_host.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "view/info_dlg.h"

namespace {

using namespace tebo;

constexpr int kTools = 100;
constexpr int kHolesPerTool = 10000;

struct Board {
    CPcb pcb;
    CDrillSet drills;
    Board() {
        std::mt19937 random(11);
        std::uniform_int_distribution<int> coordinate(0, 400000);
        // Tools 5, 10 and so on to 100 get holes but no drill, leaving 80 drills for 100 sets;
        // tool 1 gets 140 and tool 99 gets 4060.
        for (int t = 1; t <= kTools; ++t) {
            auto* s = new CHoleSet(t);
            for (int i = 0; i < kHolesPerTool; ++i)
                s->AddTail(new CHole(coordinate(random), coordinate(random)));
            s->UpdateBounds();
            pcb.AddTail(s);
            // Every fifth tool has no diameter.
            if (t % 5 != 0) drills.AddTail(new CDrill(t, 100 + 40 * t));
        }
        pcb.UpdateBounds();
    }
};

void BM_OpenInformation(benchmark::State& state) {
    CHeadlessHost host;
    // Static because the library may call this function several times while it settles the
    // iteration count; the million holes are then built once, before the timed loop.
    static Board board;
    for (auto _ : state) {
        // Dialog and window are made anew in each pass, so their construction and destruction are
        // timed too.
        CInfoDlg dlg(&board.pcb, &board.drills, "panel.drl");
        CHeadlessDialog window(dlg);
        window.Open();
        benchmark::DoNotOptimize(window.GetItemText(1020));
    }
    state.counters["holes"] = kTools * kHolesPerTool;
}
BENCHMARK(BM_OpenInformation)->Unit(benchmark::kMillisecond);

void BM_SwitchUnits(benchmark::State& state) {
    CHeadlessHost host;
    // A second board, separate from the one above; both stay in memory until the program exits.
    static Board board;
    CInfoDlg dlg(&board.pcb, &board.drills, "panel.drl");
    CHeadlessDialog window(dlg);
    window.Open();
    int click = 1021;
    for (auto _ : state) {
        window.Radio(click);
        // Alternates 1021, 1022, 1021, so that no pass repeats the button of the pass before.
        click = click == 1021 ? 1022 : 1021;
    }
}
BENCHMARK(BM_SwitchUnits)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
