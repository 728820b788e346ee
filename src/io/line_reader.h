// Splits a file's bytes into lines. A line ends at LF or CR LF; the line end is not part of
// the line (a lone CR is), and a last line without a line end counts too. Every other byte,
// NUL and bytes above 127 included, is an ordinary character. The lines are views into the
// buffer: nothing is copied.
#pragma once
#include <cstring>
#include <string_view>

namespace tebo {

class CLineReader {
  public:
    explicit CLineReader(std::string_view bytes)
        : m_p(bytes.data()), m_end(bytes.data() + bytes.size()) {}

    // The next line, or false at the end of the bytes.
    bool ReadLine(std::string_view& line) {
        if (m_p == m_end) return false;
        const char* lf = static_cast<const char*>(std::memchr(m_p, '\n', m_end - m_p));
        const char* stop = lf ? lf : m_end;
        const char* last = stop;
        if (lf && last != m_p && last[-1] == '\r') --last;
        line = std::string_view(m_p, static_cast<std::size_t>(last - m_p));
        m_p = lf ? lf + 1 : m_end;
        return true;
    }

  private:
    const char* m_p;
    const char* m_end;
};

// Calls fn(line, lineNumber) for every line, numbered from 1, until fn returns false.
// Returns false when fn stopped the loop.
template <class Fn>
bool ForEachLine(std::string_view bytes, Fn fn) {
    CLineReader reader(bytes);
    std::string_view line;
    int number = 0;
    while (reader.ReadLine(line))
        if (!fn(line, ++number)) return false;
    return true;
}

}  // namespace tebo
