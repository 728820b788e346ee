/*
 * Pins the width that FieldWidth supplies for a %* field, which is n less the decimal digits of v,
 * with zero and negative values counting as one digit, and the padded list lines that Format makes
 * from it.
 */
#include "operations/width_rule.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/format.h"

namespace tebo {
namespace {

TEST(FieldWidth, LosesOneForEveryDigitFromTenOnAndOneBelowTen) {
    struct Case {
        int n;
        long long v;
        int width;
    } cases[] = {{9, -1, 8},   {9, -12345, 8}, {9, 0, 8},          {9, 9, 8},
                 {9, 10, 7},   {9, 32, 7},     {10, 120, 7},       {10, 7, 9},
                 {10, 999, 7}, {10, 1000, 6},  {10, 2147483647, 0}};
    for (const Case& c : cases) EXPECT_EQ(FieldWidth(c.n, c.v), c.width) << c.n << " " << c.v;
}

TEST(FieldWidth, GivesTheListLinesTheirBlanks) {
    // A tool of 32 mils with 120 holes; a tool without a diameter with 7.
    EXPECT_EQ(Format(" T%d\t%*d\t%*d", 1, FieldWidth(9, 32), 32, FieldWidth(10, 120), 120),
              " T1\t     32\t    120");
    EXPECT_EQ(Format(" T%d\t%*c\t%*d", 1, FieldWidth(9, -1), '?', FieldWidth(10, 7), 7),
              " T1\t       ?\t        7");
    // Zero gives width 8, so the four characters of 0.80 get four blanks.
    EXPECT_EQ(Format("%*.2f", FieldWidth(9, 0), 0.80), "    0.80");
}

}  // namespace
}  // namespace tebo
