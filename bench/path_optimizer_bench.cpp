// The short drilling path against the nearest-neighbour order of the suboptimisation: first a
// table of path lengths on the same boards (random holes, and 10 x 10 panels of the real
// boards beside the source tree), then the time it takes at 1e5 and 1e6 holes in one tool and
// the memory it takes, in bytes a hole.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "hosts/script/headless_host.h"
#include "io/drill_data_reader.h"
#include "model/pcb.h"
#include "operations/drilling_order.h"
#include "operations/path_optimizer.h"

namespace {

using namespace tebo;

constexpr int kSide = 1000000;  // mils: random boards are 25.4 m square, holes far apart

std::vector<CPoint> RandomHoles(int n) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> coordinate(0, kSide);
    std::vector<CPoint> points(n);
    for (CPoint& p : points) p = {coordinate(random), coordinate(random)};
    return points;
}

std::vector<std::uint32_t> ListOrder(std::size_t n) {
    std::vector<std::uint32_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(i);
    return order;
}

struct Lengths {
    std::int64_t nearest = 0;
    std::int64_t optimized = 0;
};

Lengths Compare(const std::vector<std::vector<CPoint>>& sets) {
    Lengths lengths;
    for (const std::vector<CPoint>& set : sets) {
        lengths.nearest += PathLengthOf(set, NearestNeighbourOrder(set));
        lengths.optimized += PathLengthOf(set, OptimizePath(set, ListOrder(set.size())));
    }
    return lengths;
}

void PrintLine(const std::string& board, std::size_t holes, const Lengths& l) {
    std::printf("%-44s %8zu %12lld %12lld %7.1f %%", board.c_str(), holes,
                static_cast<long long>(l.nearest), static_cast<long long>(l.optimized),
                100.0 * (1.0 - static_cast<double>(l.optimized) / static_cast<double>(l.nearest)));
}

// The sets of a real board, repeated 10 x 10 with 200 mils between the copies.
std::vector<std::vector<CPoint>> Panel(const std::filesystem::path& file, std::size_t& holes) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CPcb pcb;
    CHoleSet* current = nullptr;
    ReadDrillData(bytes, pcb, 1.0, current);
    pcb.UpdateBounds();
    const int stepX = pcb.m_maxX - pcb.m_minX + 200, stepY = pcb.m_maxY - pcb.m_minY + 200;
    std::vector<std::vector<CPoint>> sets;
    holes = 0;
    for (const CHoleSet* s : pcb) {
        std::vector<CPoint>& set = sets.emplace_back();
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j)
                for (const CHole* h : *s) set.push_back({h->m_x + i * stepX, h->m_y + j * stepY});
        holes += set.size();
    }
    return sets;
}

void PrintQuality() {
    std::printf("%-44s %8s %12s %12s %9s\n", "board", "holes", "nearest", "optimized", "shorter");
    for (const int n : {10000, 100000}) {
        const std::vector<CPoint> points = RandomHoles(n);
        const Lengths l = Compare({points});
        PrintLine("random, one tool", points.size(), l);
        // The shortest tour through n random points of an area A is about 0.7124 sqrt(n A).
        const double optimum = 0.7124 * std::sqrt(static_cast<double>(n) * kSide * kSide);
        std::printf("   %+.2f %% of 0.7124 sqrt(nA)\n",
                    100.0 * (static_cast<double>(l.optimized) / optimum - 1.0));
    }
    const char* shared = std::getenv("TEBO_SHARED_DIR");
    const std::filesystem::path boards =
        std::filesystem::path(shared && *shared ? shared : TEBO_DEFAULT_SHARED_DIR) / "boards";
    if (!std::filesystem::is_directory(boards)) {
        std::printf("(no real boards in %s)\n", boards.string().c_str());
        return;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(boards))
        if (entry.path().extension() == ".drl") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        std::size_t holes = 0;
        const std::vector<std::vector<CPoint>> sets = Panel(file, holes);
        PrintLine("10 x 10 " + file.stem().string(), holes, Compare(sets));
        std::printf("\n");
    }
    std::fflush(stdout);
}

// A figure of /proc/self/status in bytes (VmRSS, VmHWM), or -1.
double StatusBytes(const std::string& key) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1) * 1024;
    return -1;
}

// Also counts the memory the search takes beyond its points, in bytes a hole: the peak of the
// resident memory over the runs, less what was resident before them (the peak is reset first
// where the system allows it).
void BM_OptimizePath(benchmark::State& state) {
    const std::vector<CPoint> points = RandomHoles(static_cast<int>(state.range(0)));
    const std::vector<std::uint32_t> given = ListOrder(points.size());
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = StatusBytes("VmRSS");
    for (auto _ : state) benchmark::DoNotOptimize(OptimizePath(points, given));
    const double peak = StatusBytes("VmHWM");
    if (before >= 0 && peak >= before)
        state.counters["bytes_per_hole"] = (peak - before) / static_cast<double>(points.size());
}
BENCHMARK(BM_OptimizePath)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_NearestNeighbourOrder(benchmark::State& state) {
    const std::vector<CPoint> points = RandomHoles(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(NearestNeighbourOrder(points));
}
BENCHMARK(BM_NearestNeighbourOrder)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    tebo::CHeadlessHost host;  // a board that cannot be read says so in its transcript
    PrintQuality();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
