// A file opened for reading drill data or a drill table. Only regular files are opened: a
// folder, a named pipe, a device or a socket is refused at once, without blocking.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace tebo {

class CInputFile {
  public:
    CInputFile() = default;
    ~CInputFile();
    CInputFile(const CInputFile&) = delete;
    CInputFile& operator=(const CInputFile&) = delete;

    // Opens path for reading; false when it cannot be opened or is not a regular file.
    bool Open(const std::string& path);
    bool IsOpen() const { return m_fd >= 0; }
    void Close();

    // The size the file had when it was opened.
    std::uint64_t Size() const { return m_size; }

    // Reads up to size bytes into buffer: the number read, 0 at the end of the file, -1 on a
    // read error.
    std::ptrdiff_t Read(char* buffer, std::size_t size);

    // Goes back to the start of the file, to read it again; false when it cannot.
    bool Rewind();

    // Reads the rest of the file into bytes (replacing them); false on a read error or when
    // the file does not fit into memory.
    bool ReadAll(std::string& bytes);

  private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
};

}  // namespace tebo
