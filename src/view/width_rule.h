// The field width of the numbers in the dialogs' list lines: a number gains two leading
// blanks for every digit it lacks, so that numbers end at one place in a proportional font,
// where a digit is about as wide as two blanks. w(n, v) is n less the number of decimal digits
// of v when v is 10 or more, and n - 1 for anything below 10, negative values included.
#pragma once

namespace tebo {

constexpr int FieldWidth(int n, long long v) {
    if (v < 10) return n - 1;
    int digits = 0;
    for (; v > 0; v /= 10) ++digits;
    return n - digits;
}

}  // namespace tebo
