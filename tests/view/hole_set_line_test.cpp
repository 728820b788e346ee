#include "view/hole_set_line.h"

#include <gtest/gtest.h>

namespace tebo {
namespace {

TEST(HoleSetLine, WritesToolDiameterAndCountEndingAtOnePlace) {
    struct Case {
        int tool, diameter;
        long long holes;
        const char* line;
    } cases[] = {
        {1, 315, 120, " T1\t   31       120"},
        {12, -1, 3, " T12\t     ?           3"},
        {7, 800, 2, " T7\t   80           2"},
        // Tenths of a mil are cut, not rounded: 319 is 31 mils; below ten mils keeps the
        // one-digit width.
        {2, 319, 0, " T2\t   31           0"},
        {3, 99, 10, " T3\t     9         10"},
        {4, 100, 9, " T4\t   10           9"},
        // A count that fills its field, or is wider, still keeps a blank of its own after the
        // one between the columns (a 10 x 10 panel of a board with 1945 holes of one tool).
        {1, 120, 194500, " T1\t   12  194500"},
        {1, 120, 19450, " T1\t   12   19450"},
        {5, 0, 1000000, " T5\t     0  1000000"},
        // Numbers wider than their fields are written whole, after one blank.
        {6, 2147483647, 1, " T6\t 214748364           1"},
        {7, 99990, 12345678901234LL, " T7\t 9999  12345678901234"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HoleSetLine(c.tool, c.diameter, c.holes), c.line) << c.tool;
}

}  // namespace
}  // namespace tebo
