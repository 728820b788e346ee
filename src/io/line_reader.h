// Splits a buffer of a file's bytes into lines, as every line source does (line_source.h).
// The lines are views into the buffer: nothing is copied.
#pragma once
#include <string_view>

#include "platform/line_source.h"

namespace tebo {

class CLineReader : public ILineSource {
  public:
    explicit CLineReader(std::string_view bytes)
        : m_p(bytes.data()), m_end(bytes.data() + bytes.size()) {}

    // The next line, or false at the end of the bytes.
    bool ReadLine(std::string_view& line) override { return SplitLine(m_p, m_end, true, line); }

  private:
    const char* m_p;
    const char* m_end;
};

// Calls fn(line, lineNumber) for every line of the source, numbered from 1, until fn returns
// false. Returns false when fn stopped the loop.
template <class Fn>
bool ForEachLine(ILineSource& lines, Fn fn) {
    std::string_view line;
    int number = 0;
    while (lines.ReadLine(line))
        if (!fn(line, ++number)) return false;
    return true;
}

template <class Fn>
bool ForEachLine(std::string_view bytes, Fn fn) {
    CLineReader reader(bytes);
    return ForEachLine(static_cast<ILineSource&>(reader), fn);
}

}  // namespace tebo
