#include "io/drill_data_writer.h"

#include <cstdint>

namespace tebo {

namespace {

// Writes v as printf's "%0*d" with the given width would (a minus sign counts among the
// width's characters) and returns the position after it. Hand-written: a million holes
// are written far faster than through a formatting call per line.
char* PutInt(char* out, std::int64_t v, int width) {
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    std::uint64_t u = v < 0 ? 0ull - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    int length = static_cast<int>(end - p);
    if (v < 0) {
        *out++ = '-';
        --width;
    }
    for (; length < width; ++length) *out++ = '0';
    for (; p != end; ++p) *out++ = *p;
    return out;
}

}  // namespace

std::string WriteDrillData(const CPcb& pcb) {
    std::size_t lines = 0;
    for (const CHoleSet* s : pcb) lines += 1 + s->GetCount();
    // The longest line: X, '-', 10 digits, Y, '-', 10 digits, CR LF.
    std::string out;
    out.resize(lines * 26);
    char* const begin = out.data();
    char* p = begin;
    for (const CHoleSet* s : pcb) {
        *p++ = 'T';
        p = PutInt(p, s->m_tool, 1);
        *p++ = '\r';
        *p++ = '\n';
        for (const CHole* h : *s) {
            *p++ = 'X';
            p = PutInt(p, h->m_x, 5);
            *p++ = 'Y';
            p = PutInt(p, h->m_y, 5);
            *p++ = '\r';
            *p++ = '\n';
        }
    }
    out.resize(static_cast<std::size_t>(p - begin));
    return out;
}

}  // namespace tebo
