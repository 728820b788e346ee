// The drill files of public boards that the tests read live beside the source tree, in
// ../shared, and are not part of it. TEBO_SHARED_DIR in the environment names another
// folder. Where the folder is missing, a test that needs it is skipped, saying so:
//
//     const std::filesystem::path boards = test::SharedFolder("boards");
//     if (boards.empty()) GTEST_SKIP() << test::MissingShared("boards");
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace tebo::test {

// The shared folder: TEBO_SHARED_DIR when set, otherwise ../shared beside the source tree.
inline std::filesystem::path SharedRoot() {
    if (const char* dir = std::getenv("TEBO_SHARED_DIR"); dir && *dir) return dir;
    return TEBO_DEFAULT_SHARED_DIR;
}

// The subfolder `name` of the shared folder, or an empty path when it does not exist.
inline std::filesystem::path SharedFolder(const std::string& name) {
    std::filesystem::path folder = SharedRoot() / name;
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec) ? folder : std::filesystem::path();
}

// The reason a test gives when it is skipped for want of the subfolder `name`.
inline std::string MissingShared(const std::string& name) {
    return "skipped: no shared folder " + (SharedRoot() / name).string() +
           " (set TEBO_SHARED_DIR to the folder that holds " + name + "/)";
}

}  // namespace tebo::test
