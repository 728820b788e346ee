// A folder of this benchmark run for the files it writes, made on first use; the benchmark
// removes it at its end.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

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

}  // namespace tebo::bench
