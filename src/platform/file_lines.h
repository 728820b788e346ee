// The lines of an open file, read in chunks of bounded size: a file of any length is read
// with a buffer of about a chunk, and only a line longer than that makes it grow (to hold the
// whole line). A line longer than the longest line allowed, or one the memory cannot hold,
// counts as a read error: a file without line ends, such as a disk image chosen by mistake,
// is refused instead of taking all the memory there is.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/input_file.h"
#include "platform/line_source.h"

namespace tebo {

class CFileLines : public ILineSource {
  public:
    static constexpr std::size_t kChunk = std::size_t{1} << 20;
    // Far beyond any line of drill data or of a drill table, even a malformed one.
    static constexpr std::size_t kLongestLine = std::size_t{64} << 20;

    explicit CFileLines(CInputFile& file, std::size_t chunk = kChunk,
                        std::size_t longestLine = kLongestLine);

    // Reads the first chunk: false on a read error. After it, Empty() tells whether the file
    // has no bytes at all.
    bool Start();
    bool Empty() const { return m_atEnd && m_begin == m_end; }

    bool ReadLine(std::string_view& line) override;
    // True when a read failed or a line was too long; the lines handed out until then were
    // read whole.
    bool Failed() const { return m_failed; }

  private:
    // Moves what is left to the front and reads more behind it; false at the end or on error.
    bool Fill();
    // Makes the buffer size bytes long, keeping what is left; false when memory is short.
    bool Grow(std::size_t left, std::size_t size);

    CInputFile& m_file;
    std::size_t m_chunk;
    std::size_t m_longest;
    std::vector<char> m_buffer;
    const char* m_begin = nullptr;  // the bytes not handed out yet: [m_begin, m_end)
    const char* m_end = nullptr;
    bool m_started = false;
    bool m_atEnd = false;
    bool m_failed = false;
};

}  // namespace tebo
