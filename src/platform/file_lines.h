// The lines of an open file, read in chunks of bounded size: a file of any length is read
// with a buffer of about a chunk, and only a line longer than that makes it grow (to hold the
// whole line).
#pragma once
#include <cstddef>
#include <vector>

#include "platform/input_file.h"
#include "platform/line_source.h"

namespace tebo {

class CFileLines : public ILineSource {
  public:
    static constexpr std::size_t kChunk = std::size_t{1} << 20;

    explicit CFileLines(CInputFile& file, std::size_t chunk = kChunk);

    // Reads the first chunk: false on a read error. After it, Empty() tells whether the file
    // has no bytes at all.
    bool Start();
    bool Empty() const { return m_atEnd && m_begin == m_end; }

    bool ReadLine(std::string_view& line) override;
    // True when a read failed; the lines handed out until then were read whole.
    bool Failed() const { return m_failed; }

  private:
    // Moves what is left to the front and reads more behind it; false at the end or on error.
    bool Fill();

    CInputFile& m_file;
    std::size_t m_chunk;
    std::vector<char> m_buffer;
    const char* m_begin = nullptr;  // the bytes not handed out yet: [m_begin, m_end)
    const char* m_end = nullptr;
    bool m_started = false;
    bool m_atEnd = false;
    bool m_failed = false;
};

}  // namespace tebo
