// A folder of this benchmark run for the files it writes, made on first use and removed when
// the run ends.
#pragma once
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace tebo::bench {

inline std::filesystem::path Folder() {
    static const std::filesystem::path dir = [] {
        auto d =
            std::filesystem::temp_directory_path() / ("tebo-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// Runs the benchmarks asked for, then removes the folder: the main of a benchmark that writes
// files.
inline int RunAndRemoveFolder(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
    return 0;
}

}  // namespace tebo::bench
