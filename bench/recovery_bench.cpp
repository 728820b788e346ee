// The recovery file of a million-hole board in five tools: what an edit waits for (the copy
// of the board handed to the writer) and what the writer then takes until the file is on the
// disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <random>

#include "app/tebo_app.h"
#include "bench_folder.h"
#include "document/tebo_doc.h"
#include "hosts/script/headless_host.h"
#include "io/recovery_file.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "model/settings.h"

namespace {

using namespace tebo;

constexpr int kHoles = 1000000;
constexpr int kTools = 5;

struct Program {
    Program() {
        ::setenv("XDG_STATE_HOME", (bench::Folder() / "state").c_str(), 1);
        app.InitInstance();
        AppSettings().m_autoBackup = 1;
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
        doc->m_dataModified = 1;
    }
    CHeadlessHost host;  // outlives the application
    CTeboApp app;
    CTeboDoc* doc = nullptr;
};

Program& TheProgram() {
    static Program program;
    return program;
}

// What the window waits for after an edit: the board copied and handed over. The write of the
// one before is waited for outside the timing.
void BM_KeepRecoveryCurrent(benchmark::State& state) {
    Program& p = TheProgram();
    for (auto _ : state) {
        p.doc->KeepRecoveryCurrent();
        state.PauseTiming();
        p.doc->FlushRecovery();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kHoles);
}
BENCHMARK(BM_KeepRecoveryCurrent)->Unit(benchmark::kMillisecond);

// From the edit to the recovery file on the disk.
void BM_RecoveryWrittenAfterEdit(benchmark::State& state) {
    Program& p = TheProgram();
    for (auto _ : state) {
        p.doc->KeepRecoveryCurrent();
        p.doc->FlushRecovery();
    }
    state.SetItemsProcessed(state.iterations() * kHoles);
}
BENCHMARK(BM_RecoveryWrittenAfterEdit)->Unit(benchmark::kMillisecond);

// The writer's parts alone: the bytes, and reading them back.
void BM_WriteRecovery(benchmark::State& state) {
    Program& p = TheProgram();
    const CRecoverySnapshot s = TakeRecoverySnapshot(*p.doc->m_pPcb, *p.doc->m_pDrills);
    for (auto _ : state) benchmark::DoNotOptimize(WriteRecovery(s));
    state.SetItemsProcessed(state.iterations() * kHoles);
}
BENCHMARK(BM_WriteRecovery)->Unit(benchmark::kMillisecond);

void BM_ReadRecovery(benchmark::State& state) {
    Program& p = TheProgram();
    const std::string bytes =
        WriteRecovery(TakeRecoverySnapshot(*p.doc->m_pPcb, *p.doc->m_pDrills));
    for (auto _ : state) {
        CRecoverySnapshot s;
        benchmark::DoNotOptimize(ReadRecovery(bytes, s));
    }
    state.SetItemsProcessed(state.iterations() * kHoles);
}
BENCHMARK(BM_ReadRecovery)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return tebo::bench::RunAndRemoveFolder(argc, argv);
}
