#include "io/lpkf_export.h"

#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "io/export_file.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "platform/format.h"
#include "platform/message_box.h"

namespace tebo {

namespace {

// Writes v as printf's "%05ld" would (a minus sign counts among the five characters) and
// returns the position after it. Hand-written, with the digits put straight into place: a
// panel of a million holes is formatted far faster than through a formatting call per line.
char* PutField(char* out, std::int64_t v) {
    std::uint64_t u = v < 0 ? 0ull - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    int digits = 1;
    for (std::uint64_t rest = u; rest >= 10; rest /= 10) ++digits;
    int width = 5;
    if (v < 0) {
        *out++ = '-';
        --width;
    }
    for (int pad = width - digits; pad > 0; --pad) *out++ = '0';
    char* const end = out + digits;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    return end;
}

template <std::size_t N>
char* Put(char* out, const char (&text)[N]) {
    std::memcpy(out, text, N - 1);
    return out + N - 1;
}

// "PU 01016 01524;" and the like.
template <std::size_t N>
char* PutPen(char* out, const char (&command)[N], std::int64_t x, std::int64_t y) {
    out = Put(out, command);
    *out++ = ' ';
    out = PutField(out, x);
    *out++ = ' ';
    out = PutField(out, y);
    return Put(out, ";\r\n");
}

}  // namespace

std::string ExportPrefix(const std::string& pathName) {
    const std::size_t dot = pathName.rfind('.');
    const std::size_t separator = pathName.find_last_of("/\\");
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator))
        return pathName;
    return pathName.substr(0, dot);
}

int ExportDiameterNumber(int diameter) {
    return static_cast<int>(diameter * 0.0254 + 0.5) * 10;
}

std::int64_t PlotterUnits(std::int32_t mils) {
    // Both constants are single-precision values; the arithmetic is double.
    constexpr double kUnitsPerMil = 5.08f;
    constexpr double kRounding = 0.499f;
    return static_cast<std::int64_t>(mils * kUnitsPerMil + kRounding);
}

std::string ExportFileBytes(const std::vector<const CHoleSet*>& sets, bool hpgl) {
    std::size_t holes = 0;
    for (const CHoleSet* s : sets) holes += s->GetCount();
    // Room for the longest lines: a plotter field takes at most 12 characters, so a hole
    // takes at most 2 × 31 (HPGL) or 26 characters, and header and end at most 52.
    std::string out;
    out.resize(64 + holes * (hpgl ? 62 : 26));
    char* const begin = out.data();
    char* p = begin;
    if (hpgl) {
        p = Put(p, "IN;\r\nSP1;\r\nLT;\r\n");
        std::int64_t x = 0, y = 0;
        for (const CHoleSet* s : sets)
            for (const CHole* h : *s) {
                x = PlotterUnits(h->m_x);
                y = PlotterUnits(h->m_y);
                // The pen goes down where it went up: the same line with PD.
                char* const up = p;
                p = PutPen(p, "PU", x, y);
                const std::size_t length = static_cast<std::size_t>(p - up);
                std::memcpy(p, up, length);
                p[1] = 'D';
                p += length;
            }
        p = PutPen(p, "PU", x, y);
        p = Put(p, "SP0;\r\n");
    } else {
        p = Put(p, "%\r\n");
        for (const CHoleSet* s : sets)
            for (const CHole* h : *s) {
                *p++ = 'X';
                p = PutField(p, h->m_x);
                *p++ = 'Y';
                p = PutField(p, h->m_y);
                p = Put(p, "\r\n");
            }
        p = Put(p, "M30\r\n");
    }
    out.resize(static_cast<std::size_t>(p - begin));
    return out;
}

std::string ExportFileBytes(const CHoleSet& set, bool hpgl) {
    return ExportFileBytes(std::vector<const CHoleSet*>{&set}, hpgl);
}

bool WriteLpkfFiles(const CPcb& board, const CDrillSet& drills, const std::string& dataPath,
                    bool hpgl) {
    const std::string prefix = ExportPrefix(dataPath);
    int undefined = 0;  // counts down, so the numbers for unknown tools go up from 999
    // The sets that each file of this export holds so far, in board order: a set whose name
    // this export already wrote joins that file (the machine drills them with the one drill
    // the name stands for), which is written anew. Only a file that was there before the
    // export is asked about, once; declined, it is left alone for every set of its name.
    std::map<std::string, std::vector<const CHoleSet*>> written;
    std::set<std::string> declined;
    for (const CHoleSet* s : board) {
        if (s->IsEmpty()) continue;
        int number = 0;
        const int diameter = drills.FindDiameter(s->m_tool);
        if (diameter == -1) {
            AfxMessageBox(Format("Neznámý průměr vrtáku T%d !", s->m_tool),
                          MB_ICONEXCLAMATION | MB_OK);
            number = 999 - undefined;
            --undefined;
        } else {
            number = ExportDiameterNumber(diameter);
        }
        const std::string name = prefix + Format("D%03d", number) + (hpgl ? ".plt" : ".spl");
        auto file = written.find(name);
        if (file == written.end()) {
            if (declined.count(name)) continue;
            if (!MayReplaceFile(name)) {
                declined.insert(name);
                continue;
            }
            file = written.emplace(name, std::vector<const CHoleSet*>{}).first;
        }
        file->second.push_back(s);
        if (!WriteExportFile(name, ExportFileBytes(file->second, hpgl))) return false;
    }
    return true;
}

}  // namespace tebo
