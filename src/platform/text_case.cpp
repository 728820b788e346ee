/*
 * Compares, capitalises and cuts UTF-8 text by its bytes, without a locale. The comparisons fold
 * only A to Z, so á and Á differ there although ToUpperText turns one into the other. Counting and
 * cutting go by the bytes that start a character, so malformed text is not rejected.
 */
#include "platform/text_case.h"

#include <algorithm>

namespace tebo {

namespace {

// Works on unsigned values, so bytes from 0x80 up sort after ASCII even where char is signed.
unsigned char Fold(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The capital of one code point of Latin-1 and Latin Extended-A; other code points stay.
char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // 0xF7 is the division sign, which would otherwise turn into the multiplication sign, 0xD7.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    // The capital of ÿ lies outside Latin-1; subtracting 0x20 would give ß.
    if (c == 0xFF) return 0x178;
    // Latin Extended-A pairs its letters capital first, except within two runs where the
    // pairs start on an odd code point.
    const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // Here the small letter is even: ž, 0x17E, becomes 0x17D. In the other runs it is odd: č,
    // 0x10D, becomes 0x10C.
    if (oddRun) return (c & 1) ? c : c - 1;
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & ~char32_t{1};
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

bool LessNoCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Fold(x) < Fold(y); });
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    // With equal lengths, a matching prefix is the whole text.
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return prefix.size() <= text.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char x, char y) { return Fold(x) == Fold(y); });
}

std::string ToUpperText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Only one- and two-byte sequences hold letters that have capitals here.
        if (lead >= 0xC2 && lead <= 0xC5 && i + 1 < text.size() &&
            IsContinuation(static_cast<unsigned char>(text[i + 1]))) {
            // The bytes C4 8D give 0x04 << 6 | 0x0D = 0x10D (č); its capital 0x10C goes out as C4
            // 8C.
            const char32_t c =
                (char32_t{lead} & 0x1F) << 6 | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            AppendUtf8(out, UpperOf(c));
            i += 2;
            continue;
        }
        // Bytes of longer or broken sequences are copied one at a time, unchanged.
        out += lead < 0x80 ? static_cast<char>(UpperOf(lead)) : text[i];
        ++i;
    }
    return out;
}

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return !IsContinuation(static_cast<unsigned char>(c));
    }));
}

std::string FirstCharacters(std::string_view text, std::size_t n) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        // Cuts where character n + 1 starts, so the last one kept has all its bytes: "čaj" with n
        // = 1 is cut at byte 2.
        if (seen == n) return std::string(text.substr(0, i));
        ++seen;
    }
    return std::string(text);
}

}  // namespace tebo
