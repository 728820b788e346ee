/*
 * These tests fix how a buffer is split into lines, both by ReadLine, which hands out one line per
 * call, and by ForEachLine, which passes each line and its number to a callback until that returns
 * false. The lines are views, so the buffer has to outlive them.
 */
#include "io/line_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tebo {
namespace {

using namespace std::string_literals;

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
    friend void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }
};

class LineReaderSplit : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LineReaderSplit, EndsLinesAtLfOrCrLf) {
    const LinesCase& c = GetParam();
    std::vector<std::string> lines;
    std::vector<int> numbers;
    // The callback never asks to stop, so the result must be true, even for empty input, where it
    // is not called at all.
    EXPECT_TRUE(ForEachLine(c.bytes, [&](std::string_view line, int number) {
        lines.emplace_back(line);
        numbers.push_back(number);
        return true;
    }));
    EXPECT_EQ(lines, c.lines);
    // Numbers start at 1 and empty lines count, so "\r\n\n\r\nX" gives X number 4.
    for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], static_cast<int>(i) + 1);
}

// Only a CR directly before an LF belongs to the line end. The s suffix keeps the length of the
// literal that starts with a NUL, which would otherwise become an empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineReaderSplit,
    ::testing::Values(
        LinesCase{"Empty", "", {}}, LinesCase{"OneEmptyLine", "\n", {""}},
        LinesCase{"CrLf", "A\r\nB\r\n", {"A", "B"}}, LinesCase{"Lf", "A\nB\n", {"A", "B"}},
        LinesCase{"LastLineWithoutEnd", "A\r\nB", {"A", "B"}},
        LinesCase{"LoneCrStays", "A\rB\r\r\nC\r", {"A\rB\r", "C\r"}},
        LinesCase{"EmptyLines", "\r\n\n\r\nX", {"", "", "", "X"}},
        LinesCase{"NulAndHighBytes", "\0\xC5\xA1\n\xFF"s, {"\0\xC5\xA1"s, "\xFF"}},
        LinesCase{"LongLine", std::string(1 << 20, 'a') + "\nb", {std::string(1 << 20, 'a'), "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineReaderTest, LinesAreViewsIntoTheBuffer) {
    const std::string bytes = "T1\r\nX1Y2";
    CLineReader reader(bytes);
    std::string_view line;
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line.data(), bytes.data());
    ASSERT_TRUE(reader.ReadLine(line));
    // The second line starts at offset 4, after T, 1, CR and LF.
    EXPECT_EQ(line.data(), bytes.data() + 4);
    EXPECT_FALSE(reader.ReadLine(line));
}

TEST(LineReaderTest, ForEachLineStopsWhenAsked) {
    std::vector<int> seen;
    EXPECT_FALSE(ForEachLine("a\nb\nc\n", [&](std::string_view, int number) {
        seen.push_back(number);
        return number < 2;
    }));
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace tebo
