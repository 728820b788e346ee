// Lines of a file's bytes, one after the other. A line ends at LF or CR LF; the line end is
// not part of the line (a lone CR is), and a last line without a line end counts too. Every
// other byte, NUL and bytes above 127 included, is an ordinary character. A line handed out
// stays valid until the next one is asked for.
#pragma once
#include <cstring>
#include <string_view>

namespace tebo {

class ILineSource {
  public:
    virtual ~ILineSource() = default;
    // The next line, or false at the end (or when the bytes could not be read).
    virtual bool ReadLine(std::string_view& line) = 0;
};

// Takes the line that starts at p out of the bytes [p, end) and moves p past it: true when
// the bytes hold the line's end, or when they are the last bytes (atEnd) and not empty.
inline bool SplitLine(const char*& p, const char* end, bool atEnd, std::string_view& line) {
    if (p == end) return false;
    const char* lf =
        static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    if (!lf && !atEnd) return false;
    const char* stop = lf ? lf : end;
    if (lf && stop != p && stop[-1] == '\r') --stop;
    line = std::string_view(p, static_cast<std::size_t>(stop - p));
    p = lf ? lf + 1 : end;
    return true;
}

}  // namespace tebo
