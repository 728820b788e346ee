#include "platform/file_lines.h"

#include <cstring>

namespace tebo {

CFileLines::CFileLines(CInputFile& file, std::size_t chunk)
    : m_file(file), m_chunk(chunk < 2 ? 2 : chunk) {}

bool CFileLines::Start() {
    if (!m_started) {
        m_started = true;
        m_buffer.resize(m_chunk);
        m_begin = m_end = m_buffer.data();
        Fill();
    }
    return !m_failed;
}

bool CFileLines::Fill() {
    if (m_atEnd || m_failed) return false;
    const std::size_t left = static_cast<std::size_t>(m_end - m_begin);
    // A line longer than the buffer: the buffer grows to hold it and another chunk.
    if (left + m_chunk > m_buffer.size()) {
        std::vector<char> bigger(left + m_chunk > 2 * m_buffer.size() ? left + m_chunk
                                                                      : 2 * m_buffer.size());
        std::memcpy(bigger.data(), m_begin, left);
        m_buffer.swap(bigger);
    } else if (left) {
        std::memmove(m_buffer.data(), m_begin, left);
    }
    m_begin = m_buffer.data();
    m_end = m_begin + left;
    const std::ptrdiff_t n = m_file.Read(m_buffer.data() + left, m_buffer.size() - left);
    if (n < 0) {
        m_failed = true;
        return false;
    }
    if (n == 0) {
        m_atEnd = true;
        return false;
    }
    m_end += n;
    return true;
}

bool CFileLines::ReadLine(std::string_view& line) {
    if (!Start()) return false;
    for (;;) {
        if (SplitLine(m_begin, m_end, m_atEnd, line)) return true;
        if (m_atEnd || m_failed) return false;
        if (!Fill() && m_failed) return false;
    }
}

}  // namespace tebo
