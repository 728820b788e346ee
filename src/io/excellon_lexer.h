// The pieces an Excellon file is made of, shared by the format detection and the reader:
// lines ended by CR, LF or CR LF, each of code and an optional comment, and words of one
// letter and a number ("X-1.25", "T01").
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tebo {

// Splits bytes into lines at CR, LF or CR LF; the line end is not part of the line.
class CExcellonLines {
  public:
    explicit CExcellonLines(std::string_view bytes)
        : m_p(bytes.data()), m_end(bytes.data() + bytes.size()) {}

    bool Next(std::string_view& line) {
        if (m_p == m_end) return false;
        const char* q = m_p;
        while (q != m_end && *q != '\n' && *q != '\r') ++q;
        line = std::string_view(m_p, static_cast<std::size_t>(q - m_p));
        if (q != m_end) {
            // CR LF is one line end; a lone CR or LF ends the line too.
            if (*q++ == '\r' && q != m_end && *q == '\n') ++q;
        }
        m_p = q;
        ++m_number;
        return true;
    }
    int Number() const { return m_number; }

  private:
    const char* m_p;
    const char* m_end;
    int m_number = 0;
};

// A number as written: its sign, its digits and where its decimal point stands.
struct CExcellonNumber {
    static constexpr int kMaxSignificant = 12;  // more digits than any drill needs
    bool negative = false;
    bool point = false;          // a decimal point was written
    bool tooLong = false;        // more significant digits than kept, before the point
    int digits = 0;              // digits written, leading zeros included
    int fraction = 0;            // digits kept after the point
    char first = 0, last = 0;    // first and last digit written
    std::uint64_t mantissa = 0;  // the digits kept, as a whole number
};

// The line without the blanks and tabs around it.
inline std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

inline bool IsExcellonDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool IsExcellonLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// A line as the reader and the format detection take it: its code (the words before a
// comment, blanks around them cut, letters in capitals) and its comment (from the ';' or '('
// that starts it to the end of the line; empty when there is none). A line with code after a
// comment in parentheses is not readable.
struct CExcellonLine {
    std::string_view code;
    std::string_view comment;
    bool readable = true;  // the code is made of the words and statements of a program
};

// Splits raw into its code and comment. upper keeps the code when lower-case letters had to
// be made capitals, so the result is valid while upper is unchanged.
inline CExcellonLine SplitExcellonLine(std::string_view raw, std::string& upper) {
    CExcellonLine line;
    std::size_t end = 0;
    bool lower = false;
    for (; end < raw.size(); ++end) {
        const char c = raw[end];
        if (c == ';' || c == '(') break;
        if (c >= 'a' && c <= 'z') {
            lower = true;
            continue;
        }
        if (IsExcellonLetter(c) || IsExcellonDigit(c)) continue;
        if (c == '+' || c == '-' || c == '.' || c == ',' || c == '/' || c == ' ' || c == '\t' ||
            c == '%' || c == '*' || c == '=')
            continue;
        line.readable = false;
    }
    line.comment = TrimBlanks(raw.substr(end));
    line.code = TrimBlanks(raw.substr(0, end));
    if (end < raw.size() && raw[end] == '(') {
        // Code after a comment closed within the line is not read, and the line says so.
        const std::size_t close = raw.find(')', end);
        const std::string_view rest = close == std::string_view::npos
                                          ? std::string_view()
                                          : TrimBlanks(raw.substr(close + 1));
        if (!rest.empty() && rest.front() != ';') {
            line.code = TrimBlanks(raw);
            line.readable = false;
            return line;
        }
    }
    if (lower) {
        upper.assign(line.code);
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        line.code = upper;
    }
    // A statement ("INCH,TZ", "FMAT,2", "M71,TZ", "R,T") may hold words of letters alone; in
    // any other line every letter begins a word with its number.
    const std::string_view code = line.code;
    const bool statement =
        code.find(',') != std::string_view::npos ||
        (code.size() > 1 && IsExcellonLetter(code[0]) && IsExcellonLetter(code[1]));
    if (line.readable && !statement)
        for (std::size_t i = 0; i < code.size(); ++i) {
            if (!IsExcellonLetter(code[i])) continue;
            const char next = i + 1 < code.size() ? code[i + 1] : ' ';
            if (!IsExcellonDigit(next) && next != '+' && next != '-' && next != '.') {
                line.readable = false;
                break;
            }
        }
    return line;
}

// Reads a number at pos (sign, digits, at most one point); false when none stands there.
inline bool ReadExcellonNumber(std::string_view s, std::size_t& pos, CExcellonNumber& n) {
    n = CExcellonNumber{};
    std::size_t i = pos;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) n.negative = s[i++] == '-';
    int significant = 0;
    bool any = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.') {
            if (n.point) break;
            n.point = true;
            continue;
        }
        if (!IsExcellonDigit(c)) break;
        any = true;
        if (!n.first) n.first = c;
        n.last = c;
        ++n.digits;
        if (significant == 0 && c == '0') {
            if (n.point) ++n.fraction;
            continue;
        }
        if (significant >= CExcellonNumber::kMaxSignificant) {
            // Digits past the precision kept are dropped after the point; before it (or
            // in a number without a point) the number is too large to use.
            if (!n.point) n.tooLong = true;
            continue;
        }
        ++significant;
        n.mantissa = n.mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        if (n.point) ++n.fraction;
    }
    if (!any) return false;
    pos = i;
    return true;
}

}  // namespace tebo
