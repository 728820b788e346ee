// The order number in the hole font: every glyph hole by hole, the four orientations, the
// spacing of characters, and the holes appended to the chosen set.
#include "operations/order_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/script/headless_host.h"
#include "model/pcb.h"
#include "operations/edit_test_util.h"
#include "support/transcript.h"

namespace tebo {
namespace {

using test::AddBoard;
using test::Message;
using test::Text;

// The font's metrics as a table: every grid value that occurs and its data units.
const std::map<int, int> kScaled = {{0, 0},   {3, 10},   {7, 25},   {10, 36}, {12, 43},
                                    {15, 54}, {20, 72},  {23, 82},  {24, 86}, {25, 90},
                                    {27, 97}, {30, 108}, {33, 118}, {40, 144}};

// The points are text so that a failure can be compared with the table by eye. Each coordinate
// must be a key of kScaled, whose values are the grid value times 3.6, rounded down: 7 gives 25.2,
// hence 25.
struct GlyphCase {
    char character;
    const char* points;  // in grid units, in drilling order
};

// The glyphs as the font defines them.
const GlyphCase kGlyphs[] = {
    {'0',
     "(10,0) (20,0) (30,10) (30,20) (30,30) (20,40) (10,40) (0,30) (0,20) (15,15) (15,25) (0,10)"},
    {'1', "(0,20) (10,30) (20,40) (20,30) (20,20) (20,10) (20,0)"},
    {'2', "(0,30) (10,40) (20,40) (30,30) (20,20) (10,10) (0,0) (10,0) (20,0) (30,0)"},
    {'3', "(0,40) (10,40) (20,40) (30,40) (20,30) (10,20) (20,20) (30,10) (20,0) (10,0) (0,0)"},
    {'4', "(0,40) (0,30) (0,20) (0,10) (10,10) (20,10) (20,20) (30,10) (20,0)"},
    {'5',
     "(0,0) (10,0) (20,0) (30,10) (20,20) (10,20) (0,20) (0,30) (0,40) (10,40) (20,40) (30,40)"},
    {'6', "(10,20) (20,20) (30,10) (20,0) (10,0) (0,10) (0,20) (0,30) (10,40) (20,40)"},
    {'7', "(0,40) (10,40) (20,40) (30,40) (30,30) (30,20) (20,10) (20,0)"},
    {'8', "(0,30) (10,40) (20,40) (30,30) (20,20) (10,20) (0,10) (10,0) (20,0) (30,10)"},
    {'9', "(10,0) (20,0) (30,10) (30,20) (30,30) (20,40) (10,40) (0,30) (10,20) (20,20)"},
    {'P', "(0,0) (0,10) (0,20) (0,30) (0,40) (12,40) (24,40) (30,30) (24,20) (12,20)"},
    {'M',
     "(0,0) (0,10) (0,20) (0,30) (0,40) (10,33) (15,25) (20,33) (30,40) (30,30) (30,20) (30,10) "
     "(30,0)"},
    {'H',
     "(0,0) (0,10) (0,20) (0,30) (0,40) (10,20) (20,20) (30,40) (30,30) (30,20) (30,10) (30,0)"},
    {'F', "(0,0) (0,10) (0,20) (0,30) (0,40) (10,40) (20,40) (30,40) (10,20) (20,20)"},
    {'E',
     "(0,0) (0,10) (0,20) (0,30) (0,40) (10,40) (20,40) (30,40) (10,20) (20,20) (10,0) (20,0) "
     "(30,0)"},
    {'L', "(0,0) (0,10) (0,20) (0,30) (0,40) (10,0) (20,0) (30,0)"},
    {'O', "(10,0) (20,0) (30,10) (30,20) (30,30) (20,40) (10,40) (0,30) (0,20) (0,10)"},
    {'V', "(0,40) (3,30) (7,20) (10,10) (15,0) (20,10) (23,20) (27,30) (30,40)"},
    {'Z', "(0,40) (10,40) (20,40) (30,40) (23,30) (15,20) (7,10) (0,0) (10,0) (20,0) (30,0)"},
};

// Pairs are split at whitespace, so a pair must not contain a space itself. A malformed pair fails
// the test without stopping it and still yields a point, with 0 for what could not be read.
std::vector<std::pair<int, int>> GridPoints(const char* text) {
    std::vector<std::pair<int, int>> out;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        int x = 0, y = 0;
        EXPECT_EQ(std::sscanf(token.c_str(), "(%d,%d)", &x, &y), 2) << token;
        out.emplace_back(x, y);
    }
    return out;
}

// Comparing the lists as text keeps order and duplicates significant, and a failure prints both
// lists whole instead of one differing element.
std::string Positions(const CHolePositions& holes) {
    std::string out;
    for (auto [x, y] : holes)
        out += (out.empty() ? "(" : " (") + std::to_string(x) + "," + std::to_string(y) + ")";
    return out;
}

class Glyph : public ::testing::TestWithParam<GlyphCase> {};

// The leading space must move the glyph without adding a hole of its own. For '1' the first grid
// point (0,20) becomes (1000 + 216 + 0, 2000 + 72) = (1216,2072).
TEST_P(Glyph, LaysOutEveryHoleOfItsTableInOrderAtZeroDegrees) {
    const GlyphCase& c = GetParam();
    // As the second character, behind a space: the glyph starts one pitch (216) along.
    const CHolePositions holes = LayOutOrderNumber(std::string(" ") + c.character, 1000, 2000, 0);
    CHolePositions expected;
    // A grid value missing from kScaled makes at() throw, so a new glyph with an unlisted
    // coordinate fails here rather than passing as 0.
    for (auto [gx, gy] : GridPoints(c.points))
        expected.emplace_back(1000 + 216 + kScaled.at(gx), 2000 + kScaled.at(gy));
    EXPECT_EQ(Positions(holes), Positions(expected));
}

TEST_P(Glyph, EndsWhereItsTableEnds) {
    const GlyphCase& c = GetParam();
    const int glyph = OrderGlyph(c.character);
    // The index selects a row of kOrderFont below, so a character without a glyph, for which
    // OrderGlyph gives -1, has to end the test first.
    ASSERT_GE(glyph, 0);
    const std::size_t n = GridPoints(c.points).size();
    for (std::size_t i = 0; i < n; ++i) EXPECT_NE(kOrderFont[glyph][i].x, kFontEnd);
    // A glyph that uses all kFontSlots slots has no end mark, and looking for one would read past
    // its row. A reader of the font must therefore stop at the slot count as well as at kFontEnd.
    if (n < kFontSlots) {
        EXPECT_EQ(kOrderFont[glyph][n].x, kFontEnd);
    }
}

// The character goes into the test name unchanged, which works because the table holds only digits
// and capitals. Test names must be unique, so a character may have only one entry in kGlyphs.
INSTANTIATE_TEST_SUITE_P(Font, Glyph, ::testing::ValuesIn(kGlyphs), [](const auto& info) {
    return std::string("Glyph") + info.param.character;
});

// The index is the row in kOrderFont, so the sequence of the letters matters: 'P' is 10 and 'Z' is
// 18. Reordering the rows without OrderGlyph would drill the wrong characters.
TEST(OrderGlyphs, DigitsAndTheNineLettersInTheirOrder) {
    for (char d = '0'; d <= '9'; ++d) EXPECT_EQ(OrderGlyph(d), d - '0');
    const std::string letters = "PMHFELOVZ";
    for (std::size_t i = 0; i < letters.size(); ++i)
        EXPECT_EQ(OrderGlyph(letters[i]), 10 + static_cast<int>(i)) << letters[i];
}

TEST(OrderGlyphs, OnlyDigitsTheSpaceAndTheNineCapitalsAreAllowed) {
    for (char c : std::string("0123456789 PMHFELOVZ")) EXPECT_TRUE(IsOrderCharacter(c)) << c;
    // Lower case is refused even where the capital has a glyph, as with 'p', 'm' and 'z'. The last
    // two chars are the UTF-8 bytes of one accented letter, negative where char is signed, so the
    // check must cope with values below 0.
    for (char c : std::string("ApmzQ-+.,_\t\"\xc3\xa9")) EXPECT_FALSE(IsOrderCharacter(c)) << c;
    // The space is allowed yet has no glyph, so -1 alone does not mean that a character is
    // refused.
    EXPECT_EQ(OrderGlyph(' '), -1);
}

struct OrientationCase {
    int orientation;
    const char* holes;
};

class Orientation : public ::testing::TestWithParam<OrientationCase> {};

// With u along the text and v across it, a hole lies at (x+u, y+v), (x-v, y+u), (x-u, y-v) or
// (x+v, y-u) for index 0 to 3. The first hole of '1' has u = 0 and v = 72, giving (1000,2072),
// (928,2000), (1000,1928) and (1072,2000).
TEST_P(Orientation, TurnsTheDigitOneAboutTheCorner) {
    const OrientationCase& c = GetParam();
    EXPECT_EQ(Positions(LayOutOrderNumber("1", 1000, 2000, c.orientation)), c.holes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Orientation,
    ::testing::Values(
        OrientationCase{0,
                        "(1000,2072) (1036,2108) (1072,2144) (1072,2108) (1072,2072) (1072,2036) "
                        "(1072,2000)"},
        OrientationCase{1,
                        "(928,2000) (892,2036) (856,2072) (892,2072) (928,2072) (964,2072) "
                        "(1000,2072)"},
        OrientationCase{2,
                        "(1000,1928) (964,1892) (928,1856) (928,1892) (928,1928) (928,1964) "
                        "(928,2000)"},
        OrientationCase{3,
                        "(1072,2000) (1108,1964) (1144,1928) (1108,1928) (1072,1928) (1036,1928) "
                        "(1000,1928)"},
        // Any other index is 0°.
        OrientationCase{4,
                        "(1000,2072) (1036,2108) (1072,2144) (1072,2108) (1072,2072) (1072,2036) "
                        "(1072,2000)"},
        OrientationCase{-1,
                        "(1000,2072) (1036,2108) (1072,2144) (1072,2108) (1072,2072) (1072,2036) "
                        "(1072,2000)"}),
    [](const auto& info) {
        // The shift by one turns -1 into Index0, so the names run one ahead of the orientation:
        // Index1 is orientation 0.
        return "Index" + std::to_string(info.param.orientation + 1);  // names cannot hold '-'
    });

TEST(OrderLayout, ASpaceTakesAPositionAlongTheTextInEveryOrientation) {
    // "1 1": the second digit starts 432 from the corner along the text.
    const struct {
        int orientation;
        std::int64_t dx, dy;
    } kDirections[] = {{0, 432, 0}, {1, 0, 432}, {2, -432, 0}, {3, 0, -432}};
    for (const auto& d : kDirections) {
        const CHolePositions one = LayOutOrderNumber("1", 500, 700, d.orientation);
        const CHolePositions text = LayOutOrderNumber("1 1", 500, 700, d.orientation);
        // The loop reads the second half of text at one.size() + i, so a wrong count must stop the
        // test here.
        ASSERT_EQ(text.size(), 2 * one.size());
        for (std::size_t i = 0; i < one.size(); ++i) {
            EXPECT_EQ(text[i], one[i]);
            EXPECT_EQ(text[one.size() + i].first, one[i].first + d.dx) << d.orientation;
            EXPECT_EQ(text[one.size() + i].second, one[i].second + d.dy) << d.orientation;
        }
    }
    EXPECT_TRUE(LayOutOrderNumber("   ", 0, 0, 0).empty());
}

// AddOrderNumberHoles is given no host, yet what it reports is read back from this host's
// transcript. Members are built in declaration order and destroyed in reverse, so the host exists
// before the board and outlasts it.
class OrderNumber : public ::testing::Test {
  protected:
    std::vector<std::string> Messages() const { return test::MessageLines(host.Transcript()); }
    CHeadlessHost host;
    CPcb pcb;
};

// Two sets share tool 2, and only the first may grow. The selected hole keeps its mark while the
// appended ones come in unselected.
TEST_F(OrderNumber, HolesFollowTheExistingHolesOfTheFirstSetOfTheTool) {
    AddBoard(pcb, {{2, {{5, 5}}}, {1, {{9, 9}}}, {2, {{7, 7}}}});
    pcb.GetHead()->SelectHole(pcb.GetHead()->GetHead(), true);
    ASSERT_TRUE(AddOrderNumberHoles(pcb, 2, "1", 1000, 2000, 0));
    EXPECT_EQ(Text(pcb),
              "T2 (5,5)* (1000,2072) (1036,2108) (1072,2144) (1072,2108) (1072,2072) "
              "(1072,2036) (1072,2000) | T1 (9,9) | T2 (7,7)");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(OrderNumber, NearTheOriginHolesGoNegativeAndAreStoredAsTheyAre) {
    AddBoard(pcb, {{1, {}}});
    ASSERT_TRUE(AddOrderNumberHoles(pcb, 1, "1", 0, 0, 2));
    EXPECT_EQ(Text(pcb), "T1 (0,-72) (-36,-108) (-72,-144) (-72,-108) (-72,-72) (-72,-36) (-72,0)");
}

// Both calls return true although nothing is added; false is what a refused text gives, together
// with a message.
TEST_F(OrderNumber, AToolNotOnTheBoardOrATextOfSpacesAddsNothingAndSaysNothing) {
    AddBoard(pcb, {{1, {{1, 1}}}});
    EXPECT_TRUE(AddOrderNumberHoles(pcb, 3, "123", 0, 0, 0));
    EXPECT_TRUE(AddOrderNumberHoles(pcb, 1, "  ", 0, 0, 0));
    EXPECT_EQ(Text(pcb), "T1 (1,1)");
    EXPECT_TRUE(Messages().empty());
}

// '0' has 12 holes and 'O' has 10, the difference being the two in the middle of the zero. The
// space adds none, so the sum is 55.
TEST_F(OrderNumber, HoleCountsOfTheTextAreTheGlyphs) {
    AddBoard(pcb, {{1, {}}});
    ASSERT_TRUE(AddOrderNumberHoles(pcb, 1, "0O ME1", 0, 0, 0));
    EXPECT_EQ(pcb.GetHead()->GetCount(), 12u + 10u + 13u + 13u + 7u);
}

struct OverflowCase {
    const char* name;
    std::int32_t x, y;
    int orientation;
    const char* text;
};

// OrderNumber already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OrderNumberOverflow : public OrderNumber,
                            public ::testing::WithParamInterface<OverflowCase> {};

// The refusal covers the whole text. In LastCharacter the first '1' would fit, but the second
// starts 432 along, 32 past INT_MAX, so every position must be checked before any hole is stored.
TEST_P(OrderNumberOverflow, IsRefusedAndChangesNothing) {
    const OverflowCase& c = GetParam();
    AddBoard(pcb, {{1, {{3, 4}}}});
    EXPECT_FALSE(AddOrderNumberHoles(pcb, 1, c.text, c.x, c.y, c.orientation));
    EXPECT_EQ(Text(pcb), "T1 (3,4)");
    EXPECT_EQ(Messages(),
              std::vector<std::string>{Message("exclamation", "OK", test::kOutOfRange, "OK")});
}

// Most cases miss the range by exactly one: '1' is 72 wide and 144 high, so INT_MAX - 71 + 72 and
// INT_MAX - 143 + 144 are each one too many. LeftAt90 goes 44 below INT_MIN, because there the
// height runs to the left.
INSTANTIATE_TEST_SUITE_P(Cases, OrderNumberOverflow,
                         ::testing::Values(OverflowCase{"AlongX", INT_MAX - 71, 0, 0, "1"},
                                           // Only the last character leaves the range.
                                           OverflowCase{"LastCharacter", INT_MAX - 400, 0, 0,
                                                        "1 1"},
                                           OverflowCase{"Upwards", 0, INT_MAX - 143, 0, "1"},
                                           OverflowCase{"AlongYAt90", 0, INT_MAX - 71, 1, "1"},
                                           OverflowCase{"LeftAt90", INT_MIN + 100, 0, 1, "1"},
                                           OverflowCase{"LeftAt180", INT_MIN + 71, 0, 2, "1"},
                                           OverflowCase{"DownAt270", 0, INT_MIN + 71, 3, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrderNumber, HolesThatReachTheRangeExactlyAreKept) {
    AddBoard(pcb, {{1, {}}});
    // The third hole of '1' lies at (72,144), the farthest in both directions, so it lands on
    // INT_MAX in x and y at once. One unit more in either start would be refused.
    ASSERT_TRUE(AddOrderNumberHoles(pcb, 1, "1", INT_MAX - 72, INT_MAX - 144, 0));
    const CHoleSet& s = *pcb.GetHead();
    ASSERT_EQ(s.GetCount(), 7u);
    EXPECT_EQ(s.FindIndex(2)->m_x, INT_MAX);
    EXPECT_EQ(s.FindIndex(2)->m_y, INT_MAX);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace tebo
