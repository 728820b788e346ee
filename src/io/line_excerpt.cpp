#include "io/line_excerpt.h"

namespace tebo {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The number of continuation bytes a lead byte announces; 0 for any other byte.
std::size_t FollowersOf(unsigned char c) {
    // 0xC0, 0xC1 and bytes above 0xF4 never start valid UTF-8, so they count alone.
    if (c >= 0xC2 && c <= 0xDF) return 1;
    if (c >= 0xE0 && c <= 0xEF) return 2;
    if (c >= 0xF0 && c <= 0xF4) return 3;
    return 0;
}

// The length of the well-formed UTF-8 character of two or more bytes that starts text, or 0.
std::size_t WellFormedLength(std::string_view text) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const std::size_t followers = FollowersOf(at(0));
    if (followers == 0 || text.size() <= followers) return 0;
    // The second byte's range rules out overlong forms, surrogates and code points beyond
    // U+10FFFF; the others are plain continuation bytes.
    unsigned char low = 0x80, high = 0xBF;
    switch (at(0)) {
        case 0xE0:
            low = 0xA0;
            break;
        case 0xED:
            high = 0x9F;
            break;
        case 0xF0:
            low = 0x90;
            break;
        case 0xF4:
            high = 0x8F;
            break;
        default:
            break;
    }
    if (at(1) < low || at(1) > high) return 0;
    for (std::size_t k = 2; k <= followers; ++k)
        if (!IsContinuation(at(k))) return 0;
    return followers + 1;
}

void PutEscape(std::string& out, unsigned char c) {
    constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

}  // namespace

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t') || c == 0x7F)
                PutEscape(out, c);
            else
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        const std::size_t length = WellFormedLength(text.substr(i));
        // U+0080 to U+009F, the second range of control characters, are C2 80 to C2 9F.
        const bool control =
            length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (length == 0 || control) {
            const std::size_t bytes = control ? 2 : 1;
            for (std::size_t k = 0; k < bytes; ++k)
                PutEscape(out, static_cast<unsigned char>(text[i + k]));
            i += bytes;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string QuotedLine(std::string_view line) {
    return PrintableText(LineExcerpt(line));
}

std::string LineExcerpt(std::string_view line) {
    std::size_t end = 0;
    for (std::size_t count = 0; count < kMostQuotedCharacters && end < line.size(); ++count) {
        const std::size_t followers = FollowersOf(static_cast<unsigned char>(line[end]));
        ++end;
        // Stops at the first byte that is no continuation, so a broken sequence does not swallow
        // the next character.
        for (std::size_t k = 0; k < followers && end < line.size() &&
                                IsContinuation(static_cast<unsigned char>(line[end]));
             ++k)
            ++end;
    }
    // A line of exactly 200 characters ends here, without the ellipsis.
    if (end >= line.size()) return std::string(line);
    std::string out(line.substr(0, end));
    out += "…";
    return out;
}

}  // namespace tebo
