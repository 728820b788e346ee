// Reading and writing drill data at panel scale: a million holes in a few tools.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "io/drill_data_reader.h"
#include "io/drill_data_writer.h"
#include "memory.h"
#include "model/pcb.h"

namespace {

constexpr int kHoles = 1000000;
constexpr int kTools = 5;

// A drill data text of kHoles holes spread over kTools tool blocks, coordinates 0..100000.
const std::string& MillionHoleText() {
    // Built once, on first use, and handed out by reference, so the benchmarks share one text and
    // none copies it.
    static const std::string text = [] {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> coordinate(0, 100000);
        std::string out = "%\r\nM48\r\n";
        // A usual line takes 14 characters, as in X00042Y01234 with its line end; a coordinate of
        // 100000 adds one. Fifteen per hole therefore leaves room for the headers without
        // regrowing the string.
        out.reserve(kHoles * 15);
        char line[40];
        for (int t = 1; t <= kTools; ++t) {
            out += 'T';
            out += std::to_string(t);
            out += "\r\n";
            for (int i = 0; i < kHoles / kTools; ++i) {
                const int n = std::snprintf(line, sizeof line, "X%05dY%05d\r\n", coordinate(random),
                                            coordinate(random));
                out.append(line, static_cast<std::size_t>(n));
            }
        }
        out += "M30\r\n";
        return out;
    }();
    return text;
}

// Gives null when the reader reports any error; the bounds are computed only for a board that was
// read completely.
std::unique_ptr<tebo::CPcb> ReadBoard(const std::string& text) {
    auto pcb = std::make_unique<tebo::CPcb>();
    tebo::CHoleSet* current = nullptr;
    if (tebo::ReadDrillData(text, *pcb, 1.0, current) != tebo::ReadError::None) return nullptr;
    pcb->UpdateBounds();
    return pcb;
}

void BM_ReadDrillData(benchmark::State& state) {
    const std::string& text = MillionHoleText();
    for (auto _ : state) {
        std::unique_ptr<tebo::CPcb> pcb = ReadBoard(text);
        benchmark::DoNotOptimize(pcb.get());
        state.PauseTiming();  // destroying the board is not part of reading it
        // Without this reset the board would be destroyed at the end of the scope, after timing
        // has resumed, and its destruction would count as reading.
        pcb.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetItemsProcessed(state.iterations() * kHoles);

    // Heap in use by a loaded board, per hole.
    malloc_trim(0);
    // The trim comes before these readings because free pages still resident from the loop would
    // be reused by the next board, making its resident growth look too small. The board read below
    // has to stay alive until both later readings are taken.
    const std::size_t before = tebo::bench::HeapInUse();
    const std::size_t residentBefore = tebo::bench::ResidentBytes();
    std::unique_ptr<tebo::CPcb> pcb = ReadBoard(text);
    const std::size_t after = tebo::bench::HeapInUse();
    const std::size_t residentAfter = tebo::bench::ResidentBytes();
    // The growth is divided by the hole count, so 50,000,000 more bytes in use would show as 50.
    state.counters["bytes_per_hole"] =
        static_cast<double>(after - before) / static_cast<double>(kHoles);
    state.counters["resident_per_hole"] =
        static_cast<double>(residentAfter - residentBefore) / static_cast<double>(kHoles);
    state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ReadDrillData)->Unit(benchmark::kMillisecond);

void BM_WriteDrillData(benchmark::State& state) {
    std::unique_ptr<tebo::CPcb> pcb = ReadBoard(MillionHoleText());
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = tebo::WriteDrillData(*pcb);
        // Carries the size of the last text out of the loop, where the throughput is worked out
        // from it.
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetItemsProcessed(state.iterations() * kHoles);
}
BENCHMARK(BM_WriteDrillData)->Unit(benchmark::kMillisecond);

void BM_DestroyBoard(benchmark::State& state) {
    const std::string& text = MillionHoleText();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<tebo::CPcb> pcb = ReadBoard(text);
        state.ResumeTiming();
        // The only timed step: the board is read while the clock is stopped, and a fresh one is
        // needed for every pass.
        pcb.reset();
    }
}
BENCHMARK(BM_DestroyBoard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
