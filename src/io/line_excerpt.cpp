/*
 * Walks the line one character at a time up to the limit and cuts there only if bytes remain.
 */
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

}  // namespace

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
