// Importing and exporting standard Excellon at panel scale: a million holes in five tools,
// the format detected, the file read and the board built; and the whole import command, from
// the file dialog's answer through the import dialog's OK to the board in the document; and
// that command on a file of 200,000 tools.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "app/tebo_app.h"
#include "bench_folder.h"
#include "document/tebo_doc.h"
#include "hosts/script/headless_host.h"
#include "io/excellon_format.h"
#include "io/excellon_reader.h"
#include "io/excellon_writer.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "resources/resource_ids.h"

namespace {

using tebo::bench::Folder;

constexpr int kHoles = 1000000;
constexpr int kTools = 5;

// decimal: millimetres with points (as KiCad writes); otherwise inch 2:4 with the leading
// zeros left out and no format stated, so that the detection has to work it out.
std::string MillionHoleFile(bool decimal) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> coordinate(0, 2000000);  // up to 200 mm or 20 inches
    std::string out = decimal ? "M48\r\nMETRIC\r\n" : "M48\r\n";
    for (int t = 1; t <= kTools; ++t)
        out += "T" + std::to_string(t) + "C0." + std::to_string(t) + "\r\n";
    out += "%\r\nG90\r\nG05\r\n";
    out.reserve(kHoles * 24);
    char line[48];
    for (int t = 1; t <= kTools; ++t) {
        out += 'T';
        out += std::to_string(t);
        out += "\r\n";
        for (int i = 0; i < kHoles / kTools; ++i) {
            const int x = coordinate(random), y = coordinate(random);
            const int n = decimal ? std::snprintf(line, sizeof line, "X%d.%04dY-%d.%04d\r\n",
                                                  x / 10000, x % 10000, y / 10000, y % 10000)
                                  : std::snprintf(line, sizeof line, "X%dY%d\r\n", x, y);
            out.append(line, static_cast<std::size_t>(n));
        }
    }
    out += "M30\r\n";
    return out;
}

void Import(benchmark::State& state, bool decimal) {
    const std::string text = MillionHoleFile(decimal);
    for (auto _ : state) {
        const tebo::CExcellonDetection detected = tebo::DetectExcellonFormat(text);
        const tebo::CExcellonBoard board =
            tebo::ReadExcellon(text, detected.format, tebo::CExcellonOptions{});
        auto pcb = std::make_unique<tebo::CPcb>();
        tebo::CDrillSet drills;
        tebo::StoreExcellonBoard(board, *pcb, drills);
        if (board.holes != kHoles) state.SkipWithError("not every hole was read");
        benchmark::DoNotOptimize(pcb.get());
        state.PauseTiming();  // destroying the board is not part of reading it
        pcb.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetItemsProcessed(state.iterations() * kHoles);
    state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
}

void BM_ImportExcellonDecimal(benchmark::State& state) {
    Import(state, true);
}
BENCHMARK(BM_ImportExcellonDecimal)->Unit(benchmark::kMillisecond);

void BM_ImportExcellonZeroSuppressed(benchmark::State& state) {
    Import(state, false);
}
BENCHMARK(BM_ImportExcellonZeroSuppressed)->Unit(benchmark::kMillisecond);

// The import command as the operator runs it: the file read from disk, the format detected,
// the import dialog opened with its summary and closed by OK, the board and drill table stored.
void ImportCommand(benchmark::State& state, bool decimal) {
    const std::string path = (Folder() / (decimal ? "decimal.drl" : "suppressed.drl")).string();
    std::ofstream(path, std::ios::binary) << MillionHoleFile(decimal);
    tebo::CHeadlessHost host;
    tebo::CTeboApp app;
    app.InitInstance();
    tebo::CTeboDoc& doc = *tebo::TheDocument();
    for (auto _ : state) {
        state.PauseTiming();  // emptying the previous board is not part of importing this one
        doc.ClearData();
        doc.m_dataModified = doc.m_drillsModified = 0;
        doc.SetModifiedFlag(false);
        host.ClearTranscript();
        host.QueueFileAnswer(path);
        host.QueueDialog(tebo::IDD_EXCELLON_IMPORT,
                         [](tebo::CHeadlessDialog& d) { d.Click(tebo::IDOK_ID); });
        state.ResumeTiming();
        app.DoCommand(tebo::ID_FILE_IMPORT);
        if (doc.m_pPcb->m_minX != 0 || !doc.m_dataModified || host.HadError())
            state.SkipWithError("the import did not give the board");
    }
    state.SetItemsProcessed(state.iterations() * kHoles);
    std::size_t holes = 0;
    for (const tebo::CHoleSet* s : *doc.m_pPcb) holes += s->GetCount();
    if (holes != kHoles) state.SkipWithError("not every hole was imported");
}

void BM_ImportCommandDecimal(benchmark::State& state) {
    ImportCommand(state, true);
}
BENCHMARK(BM_ImportCommandDecimal)->Unit(benchmark::kMillisecond);

void BM_ImportCommandZeroSuppressed(benchmark::State& state) {
    ImportCommand(state, false);
}
BENCHMARK(BM_ImportCommandZeroSuppressed)->Unit(benchmark::kMillisecond);

// The whole import command on a file of 200,000 tools, each with its own size and one hole:
// every set finds its drill in the table.
void BM_ImportCommandManyTools(benchmark::State& state) {
    constexpr int kManyTools = 200000;
    std::string text = "M48\nINCH\n";
    for (int t = 1; t <= kManyTools; ++t)
        text += "T" + std::to_string(t) + "C0." + std::to_string(1000 + t % 5000) + "\n";
    text += "%\n";
    for (int t = 1; t <= kManyTools; ++t)
        text += "T" + std::to_string(t) + "\nX" + std::to_string(t % 1000 * 100) + "Y" +
                std::to_string(t / 1000 * 100) + "\n";
    text += "M30\n";
    const std::string path = (Folder() / "many_tools.drl").string();
    std::ofstream(path, std::ios::binary) << text;
    tebo::CHeadlessHost host;
    tebo::CTeboApp app;
    app.InitInstance();
    tebo::CTeboDoc& doc = *tebo::TheDocument();
    for (auto _ : state) {
        state.PauseTiming();
        doc.ClearData();
        doc.ClearDrills();
        doc.m_dataModified = doc.m_drillsModified = 0;
        doc.SetModifiedFlag(false);
        host.ClearTranscript();
        host.QueueFileAnswer(path);
        host.QueueDialog(tebo::IDD_EXCELLON_IMPORT,
                         [](tebo::CHeadlessDialog& d) { d.Click(tebo::IDOK_ID); });
        state.ResumeTiming();
        app.DoCommand(tebo::ID_FILE_IMPORT);
        if (doc.m_pPcb->GetCount() != kManyTools || doc.m_pDrills->GetCount() != kManyTools)
            state.SkipWithError("not every tool was imported");
    }
    state.SetItemsProcessed(state.iterations() * kManyTools);
}
BENCHMARK(BM_ImportCommandManyTools)->Unit(benchmark::kMillisecond);

void BM_ExportExcellon(benchmark::State& state) {
    const std::string text = MillionHoleFile(true);
    const tebo::CExcellonBoard board =
        tebo::ReadExcellon(text, tebo::DetectExcellonFormat(text).format, tebo::CExcellonOptions{});
    tebo::CPcb pcb;
    tebo::CDrillSet drills;
    tebo::StoreExcellonBoard(board, pcb, drills);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = tebo::WriteExcellon(pcb, drills, true, 50);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetItemsProcessed(state.iterations() * kHoles);
}
BENCHMARK(BM_ExportExcellon)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return tebo::bench::RunAndRemoveFolder(argc, argv);
}
