// A Czech numeric locale for tests, built into a scratch folder on first use, so that the
// tests need no installed locales (only localedef, which the C library ships).
#pragma once
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace tebo::test {

// Switches the whole C library to cs_CZ.UTF-8; false when no such locale can be had.
inline bool UseCzechLocale() {
    static const bool built = [] {
        if (std::setlocale(LC_ALL, "cs_CZ.UTF-8")) return true;  // installed already
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("tebo-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::string cmd =
            "localedef -i cs_CZ -f UTF-8 '" + (dir / "cs_CZ.UTF-8").string() + "' >/dev/null 2>&1";
        int status = std::system(cmd.c_str());
        (void)status;  // localedef warns with a non-zero status yet writes the locale
        setenv("LOCPATH", dir.c_str(), 1);
        static struct Cleanup {
            std::filesystem::path dir;
            ~Cleanup() {
                std::error_code ec;
                std::filesystem::remove_all(dir, ec);
            }
        } cleanup{dir};
        return true;
    }();
    return built && std::setlocale(LC_ALL, "cs_CZ.UTF-8") != nullptr;
}

inline void RestoreCLocale() {
    std::setlocale(LC_ALL, "C");
}

}  // namespace tebo::test
