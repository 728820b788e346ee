// The field width of the numbers in the dialogs' list lines: a number gains two leading
// blanks for every digit it lacks, so that numbers end at one place in a proportional font,
// where a digit is about as wide as two blanks. w(n, v) is n less the number of decimal digits
// of v when v is 10 or more, and n - 1 for anything below 10, negative values included.
#pragma once
#include <string>

namespace tebo {

constexpr int FieldWidth(int n, long long v) {
    if (v < 10) return n - 1;
    int digits = 0;
    for (; v > 0; v /= 10) ++digits;
    return n - digits;
}

// A field of a list line: the text right-aligned in the width, yet always after at least one
// blank, so that a value wider than the rule plans for pushes the rest of the line on rather
// than running into the field before it.
inline std::string ListField(const std::string& text, int width) {
    const int length = static_cast<int>(text.size());
    return std::string(static_cast<std::size_t>(width > length ? width - length : 1), ' ') + text;
}

}  // namespace tebo
