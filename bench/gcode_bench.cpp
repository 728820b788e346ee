// The G-code export of a million holes over a hundred tools: the programme written for each
// controller (holes written out for grbl, the drilling cycle for LinuxCNC, pecks written out),
// the time estimate that the dialog brings up to date at every change, and the whole command
// from its dialog's OK to the file saved.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/tebo_app.h"
#include "bench_folder.h"
#include "document/tebo_doc.h"
#include "hosts/script/headless_host.h"
#include "io/gcode_writer.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "resources/resource_ids.h"

namespace {

using tebo::bench::Folder;

constexpr int kHoles = 1000000;
constexpr int kTools = 100;

// Random holes on a board of 400 x 300 mm, each tool a set in the drill table.
void MillionHoles(tebo::CPcb& pcb, tebo::CDrillSet& drills) {
    std::mt19937 random(18);
    std::uniform_int_distribution<int> x(0, 15748), y(0, 11811);
    for (int t = 1; t <= kTools; ++t) {
        auto* set = new tebo::CHoleSet(t);
        for (int i = 0; i < kHoles / kTools; ++i)
            set->AddTail(new tebo::CHole(x(random), y(random)));
        pcb.AddTail(set);
        drills.AddTail(new tebo::CDrill(t, 100 + 10 * t));
    }
    pcb.UpdateBounds();
}

void Write(benchmark::State& state, tebo::GcodeController controller, double peck) {
    tebo::CPcb pcb;
    tebo::CDrillSet drills;
    MillionHoles(pcb, drills);
    tebo::CGcodeOptions options;
    options.controller = controller;
    options.peck = peck;
    options.mirror = true;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = tebo::WriteGcode(pcb, drills, options, "deska.drl");
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetItemsProcessed(state.iterations() * kHoles);
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_WriteGcodeGrbl(benchmark::State& state) {
    Write(state, tebo::GcodeController::Grbl, 0);
}
BENCHMARK(BM_WriteGcodeGrbl)->Unit(benchmark::kMillisecond);

void BM_WriteGcodeLinuxCncCycle(benchmark::State& state) {
    Write(state, tebo::GcodeController::LinuxCnc, 0);
}
BENCHMARK(BM_WriteGcodeLinuxCncCycle)->Unit(benchmark::kMillisecond);

// Three pecks a hole: each hole takes some ten lines.
void BM_WriteGcodeGrblPecks(benchmark::State& state) {
    Write(state, tebo::GcodeController::Grbl, 0.7);
}
BENCHMARK(BM_WriteGcodeGrblPecks)->Unit(benchmark::kMillisecond);

void BM_EstimateGcode(benchmark::State& state) {
    tebo::CPcb pcb;
    tebo::CDrillSet drills;
    MillionHoles(pcb, drills);
    tebo::CGcodeOptions options;
    for (auto _ : state) benchmark::DoNotOptimize(tebo::EstimateGcode(pcb, options).seconds);
    state.SetItemsProcessed(state.iterations() * kHoles);
}
BENCHMARK(BM_EstimateGcode)->Unit(benchmark::kMillisecond);

// The command as the operator runs it: the dialog opened with its estimate, OK, the
// programme written and saved, the completion message.
void BM_ExportGcodeCommand(benchmark::State& state) {
    tebo::CHeadlessHost host;
    tebo::CTeboApp app;
    app.InitInstance();
    tebo::CTeboDoc& doc = *tebo::TheDocument();
    MillionHoles(*doc.m_pPcb, *doc.m_pDrills);
    doc.m_dataPath = (Folder() / "deska.drl").string();
    const std::string programme = (Folder() / "deska.nc").string();
    for (auto _ : state) {
        state.PauseTiming();  // the file of the run before goes, so that no question is asked
        std::filesystem::remove(programme);
        host.ClearTranscript();
        host.QueueDialog(tebo::IDD_GCODE_EXPORT,
                         [](tebo::CHeadlessDialog& d) { d.Click(tebo::IDOK_ID); });
        state.ResumeTiming();
        app.DoCommand(tebo::ID_EXPORT_GCODE);
        if (host.HadError() || !std::filesystem::exists(programme))
            state.SkipWithError("the export did not write the programme");
    }
    state.SetItemsProcessed(state.iterations() * kHoles);
}
BENCHMARK(BM_ExportGcodeCommand)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return tebo::bench::RunAndRemoveFolder(argc, argv);
}
