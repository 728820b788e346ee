#include "io/drill_table_file.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "io/line_excerpt.h"
#include "io/line_reader.h"
#include "platform/arith.h"
#include "platform/format.h"
#include "platform/message_box.h"

namespace tebo {

namespace {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A double in single precision; values beyond the float range become infinities instead of
// being undefined.
float ToFloat(double v) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (v > kMax) return std::numeric_limits<float>::infinity();
    if (v < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// Millimetres when the digits right after the C are followed by a '.' that does not end
// the line (C0.8); mils otherwise (C32, C 0.8, a line ending in C1.).
bool IsMillimetres(std::string_view line, std::size_t c) {
    std::size_t i = c + 1;
    while (i < line.size() && IsDigit(line[i])) ++i;
    return i < line.size() && line[i] == '.' && i + 1 < line.size();
}

void Show(std::string text) {
    AfxMessageBox(text, MB_ICONEXCLAMATION | MB_OK);
}

// Checks one drill line and appends its drill; false when the line is rejected.
bool ParseDrillLine(std::string_view lineAsRead, int lineNumber, CDrillSet& drills) {
    std::string line(lineAsRead);
    bool commas = false;
    for (char& ch : line)
        if (ch == ',') {
            ch = '.';
            commas = true;
        }
    if (commas) {
        std::string text = "Desetinné čárky nahrazeny tečkami :\n\n";
        text += QuotedLine(lineAsRead);
        text += "   ->  ";
        text += QuotedLine(line);
        Show(std::move(text));
    }

    const std::size_t t = line.find('T');
    const std::size_t c = line.find('C');
    const std::string_view view(line);
    double tool = 0.0;
    double size = 0.0;
    const bool toolRead = ParseDouble(view.substr(t + 1), tool) != 0;
    // A diameter that is no finite number counts as not read.
    const bool sizeRead = ParseDouble(view.substr(c + 1), size) != 0 && std::isfinite(size);
    if (!sizeRead) size = 0.0;

    const bool millimetres = IsMillimetres(view, c);
    // The limits judge the value as read; the conversions start from its single-precision
    // value (the product with 10 is exact in double precision).
    const bool tooLarge = millimetres ? size > 76.0 : size > 3000.0;
    const double single = ToFloat(size);
    const double diameter = millimetres ? single / 0.00254 + 0.5 : single * 10.0;

    bool ok = true;
    // A negative diameter too large to be held is refused like an unreadable one.
    if (!toolRead || !sizeRead || !FitsInt32(tool) || !IsNearInteger(tool, std::trunc(tool)) ||
        (!tooLarge && !FitsInt32(diameter))) {
        Show(Format("Chybný formát dat na řádku %d :\n\n", lineNumber) + QuotedLine(line));
        ok = false;
    } else if (drills.FindDrill(TruncToInt32(tool))) {
        Show(Format("Duplicitní číslo vrtáku %d :\n\n", TruncToInt32(tool)) + QuotedLine(line));
        ok = false;
    }
    // The size is judged even on a line rejected above, which can bring a second message.
    if (tooLarge) {
        Show(Format("Příliš velký průměr vrtáku na řádku %d :\n\n", lineNumber) + QuotedLine(line));
        ok = false;
    }
    if (ok) drills.AddTail(new CDrill(TruncToInt32(tool), TruncToInt32(diameter)));
    return ok;
}

// Appends the decimal digits of v.
void AppendInt(std::string& out, long long v) {
    char buf[24];
    char* end = buf + sizeof buf;
    char* p = end;
    unsigned long long u =
        v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    if (v < 0) *--p = '-';
    out.append(p, end);
}

}  // namespace

ReadError ReadDrillTable(std::string_view bytes, CDrillSet& drills) {
    CLineReader lines(bytes);
    return ReadDrillTable(lines, drills);
}

ReadError ReadDrillTable(ILineSource& lines, CDrillSet& drills) {
    const bool complete = ForEachLine(lines, [&](std::string_view line, int lineNumber) {
        if (std::memchr(line.data(), 'C', line.size()) == nullptr ||
            std::memchr(line.data(), 'T', line.size()) == nullptr)
            return true;
        return ParseDrillLine(line, lineNumber, drills);
    });
    return complete ? ReadError::None : ReadError::DrillTable;
}

std::string WriteDrillTable(const CDrillSet& drills) {
    std::string out;
    out.reserve(drills.GetCount() * 12);
    for (const CDrill* d : drills) {
        out += 'T';
        AppendInt(out, d->m_tool);
        out += 'C';
        // Whole mils, rounded; in 64 bits so that no diameter can overflow.
        AppendInt(out, static_cast<long long>(d->m_diameter / 10.0 + 0.5));
        out += "\r\n";
    }
    return out;
}

}  // namespace tebo
