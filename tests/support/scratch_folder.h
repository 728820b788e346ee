// A fresh folder of a test's own, removed with it, with the few file helpers tests need.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tebo::test {

// Ties a folder in the system's temporary directory to the life of an object: it is created empty,
// the helpers resolve names against it, and it goes with all its contents at destruction.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& prefix) {
        // The counter separates folders within one process, the process id those of tests running
        // side by side.
        static int counter = 0;
        m_dir = std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // An earlier process with the same id may have left a folder of this name.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    ~ScratchFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    // A copy would delete the folder while the other still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Folder() const { return m_dir.string(); }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    // A file that cannot be opened reads as an empty string.
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

  private:
    std::filesystem::path m_dir;
};

}  // namespace tebo::test
