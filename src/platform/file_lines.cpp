#include "platform/file_lines.h"

#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace tebo {

namespace {

constexpr std::size_t kMostChunk = std::size_t{1} << 30;
// Keeps the sizes worked out from the longest line from overflowing.
constexpr std::size_t kMostLongest = std::numeric_limits<std::size_t>::max() / 4;

}  // namespace

CFileLines::CFileLines(CInputFile& file, std::size_t chunk, std::size_t longestLine)
    : m_file(file),
      m_chunk(chunk < 2            ? 2
              : chunk > kMostChunk ? kMostChunk
                                   : chunk),
      m_longest(longestLine > kMostLongest ? kMostLongest : longestLine) {}

bool CFileLines::Start() {
    if (!m_started) {
        m_started = true;
        if (Grow(0, m_chunk)) Fill();
    }
    return !m_failed;
}

bool CFileLines::Grow(std::size_t left, std::size_t size) {
    try {
        std::vector<char> bigger(size);
        if (left) std::memcpy(bigger.data(), m_begin, left);
        m_buffer.swap(bigger);
    } catch (const std::bad_alloc&) {
        m_failed = true;
    } catch (const std::length_error&) {
        m_failed = true;
    }
    if (m_failed) {
        m_buffer = std::vector<char>();
        m_begin = m_end = nullptr;
        return false;
    }
    m_begin = m_buffer.data();
    m_end = m_begin + left;
    return true;
}

bool CFileLines::Fill() {
    if (m_atEnd || m_failed) return false;
    const std::size_t left = static_cast<std::size_t>(m_end - m_begin);
    // What is left holds no line end: with one byte more than the longest line (a CR that
    // the line end may take), a longer one is already too long, whatever follows.
    if (left > m_longest + 1) {
        m_failed = true;
        return false;
    }
    // A line longer than the buffer: the buffer grows to hold it and another chunk, up to
    // what the longest line needs.
    if (left + m_chunk > m_buffer.size()) {
        std::size_t size =
            left + m_chunk > 2 * m_buffer.size() ? left + m_chunk : 2 * m_buffer.size();
        if (size > m_longest + 1 + m_chunk) size = m_longest + 1 + m_chunk;
        if (!Grow(left, size)) return false;
    } else {
        if (left) std::memmove(m_buffer.data(), m_begin, left);
        m_begin = m_buffer.data();
        m_end = m_begin + left;
    }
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
        if (SplitLine(m_begin, m_end, m_atEnd, line)) {
            if (line.size() <= m_longest) return true;
            m_failed = true;
            return false;
        }
        if (m_atEnd || m_failed) return false;
        if (!Fill() && m_failed) return false;
    }
}

}  // namespace tebo
