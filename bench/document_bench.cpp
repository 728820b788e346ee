// Opening and saving a million-hole drill data file through the document, as the program
// does it: the file read from disk, parsed into the board, bounds and colours applied; and
// the board written back atomically.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/tebo_app.h"
#include "bench_folder.h"
#include "document/file_modes.h"
#include "document/tebo_doc.h"
#include "hosts/script/headless_host.h"
#include "memory.h"

namespace {

constexpr int kHoles = 1000000;

using tebo::bench::Folder;

// A million holes in eight tool blocks, coordinates 0..100000, as the writer writes them.
std::string MillionHoleFile() {
    static const std::string path = [] {
        std::mt19937 random(11);
        std::uniform_int_distribution<int> coordinate(0, 100000);
        std::string text;
        text.reserve(kHoles * 15);
        char line[40];
        for (int t = 1; t <= 8; ++t) {
            text += 'T';
            text += std::to_string(t);
            text += "\r\n";
            for (int i = 0; i < kHoles / 8; ++i) {
                int n = std::snprintf(line, sizeof line, "X%05dY%05d\r\n", coordinate(random),
                                      coordinate(random));
                text.append(line, static_cast<std::size_t>(n));
            }
        }
        std::string p = (Folder() / "panel.drl").string();
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }();
    return path;
}

struct Program {
    tebo::CHeadlessHost host;
    tebo::CTeboApp app;
    Program() { app.InitInstance(); }
    tebo::CTeboDoc& Doc() { return *tebo::TheDocument(); }
};

void BM_OpenDocument(benchmark::State& state) {
    const std::string file = MillionHoleFile();
    Program p;
    for (auto _ : state) {
        state.PauseTiming();  // emptying the previous board is not part of reading this one
        p.Doc().ClearData();
        state.ResumeTiming();
        p.app.OpenDocumentFile(file);
    }
    state.SetItemsProcessed(state.iterations() * kHoles);

    p.Doc().ClearData();
    malloc_trim(0);
    const std::size_t before = tebo::bench::HeapInUse();
    const std::size_t residentBefore = tebo::bench::ResidentBytes();
    tebo::bench::ResetPeakResident();
    p.app.OpenDocumentFile(file);
    const std::size_t after = tebo::bench::HeapInUse();
    const std::size_t residentAfter = tebo::bench::ResidentBytes();
    const std::size_t peak = tebo::bench::PeakResidentBytes();
    state.counters["bytes_per_hole"] = static_cast<double>(after - before) / kHoles;
    state.counters["resident_per_hole"] =
        static_cast<double>(residentAfter - residentBefore) / kHoles;
    // The open's peak above what was resident before it, and how far it lies above the board.
    state.counters["peak_MiB"] = static_cast<double>(peak - residentBefore) / (1 << 20);
    state.counters["peak_over_board_MiB"] = static_cast<double>(peak - residentAfter) / (1 << 20);
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

void BM_SaveDocument(benchmark::State& state) {
    Program p;
    p.app.OpenDocumentFile(MillionHoleFile());
    const std::string out = (Folder() / "saved.drl").string();
    for (auto _ : state) {
        tebo::CFileModeScope scope(&p.Doc(), tebo::FileMode::FILE_MODE_DATA_SAVE);
        bool ok = p.Doc().OnSaveDocument(out);
        if (!ok) state.SkipWithError("the file could not be written");
    }
    state.SetItemsProcessed(state.iterations() * kHoles);
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return tebo::bench::RunAndRemoveFolder(argc, argv);
}
