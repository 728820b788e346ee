// Control holes: one hole for every set in a row from the start point, in four directions.
#include "operations/control_holes.h"

#include <gtest/gtest.h>

#include <climits>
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

// Googletest builds a new fixture for each test, so every case starts with an empty board and an
// empty transcript. Messages() picks the message boxes out of the host's transcript, which is how
// a test sees whether the operator was told anything.
class ControlHoles : public ::testing::Test {
  protected:
    std::vector<std::string> Messages() const { return test::MessageLines(host.Transcript()); }
    CHeadlessHost host;
    CPcb pcb;
};

// The orientation counts quarter turns: 0 goes towards larger x, 1 larger y, 2 smaller x, 3
// smaller y. The board is the expected result as Text() writes it.
struct RowCase {
    const char* name;
    std::int32_t x, y;
    int orientation;
    std::int32_t distance;
    const char* board;
};

// ControlHoles already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ControlHoleRow : public ControlHoles, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ControlHoleRow, GivesEverySetOneHoleAfterItsOwn) {
    const RowCase& c = GetParam();
    // A hidden set and an empty set get their hole like any other.
    AddBoard(pcb, {{1, {{1, 1}}}, {2, {}, 0}, {3, {{3, 3}}}});
    // With a selected hole on the board, the star in the expected text shows that adding the row
    // neither clears the selection nor extends it to the new holes.
    pcb.GetHead()->SelectHole(pcb.GetHead()->GetHead(), true);
    ASSERT_TRUE(AddControlHoleRow(pcb, c.x, c.y, c.orientation, c.distance));
    EXPECT_EQ(Text(pcb), c.board);
    EXPECT_TRUE(Messages().empty());
}

// Three sets take two steps, so the last hole lies at the start plus twice the distance: INT_MAX -
// 800 + 2 * 400 is exactly INT_MAX. The names become parts of test names and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlHoleRow,
    ::testing::Values(
        RowCase{"AlongXAt0", 5000, 100, 0, 400,
                "T1 (1,1)* (5000,100) | T2 (5400,100) | T3 (3,3) (5800,100)"},
        RowCase{"AlongYAt90", 5000, 100, 1, 400,
                "T1 (1,1)* (5000,100) | T2 (5000,500) | T3 (3,3) (5000,900)"},
        RowCase{"BackAlongXAt180", 5000, 100, 2, 400,
                "T1 (1,1)* (5000,100) | T2 (4600,100) | T3 (3,3) (4200,100)"},
        RowCase{"DownAlongYAt270", 5000, 100, 3, 400,
                "T1 (1,1)* (5000,100) | T2 (5000,-300) | T3 (3,3) (5000,-700)"},
        // A negative distance turns the row round.
        RowCase{"NegativeDistanceAt0", 0, 0, 0, -400,
                "T1 (1,1)* (0,0) | T2 (-400,0) | T3 (3,3) (-800,0)"},
        RowCase{"NegativeDistanceAt270", 0, 0, 3, -400,
                "T1 (1,1)* (0,0) | T2 (0,400) | T3 (3,3) (0,800)"},
        RowCase{"ZeroDistance", 7, 8, 1, 0, "T1 (1,1)* (7,8) | T2 (7,8) | T3 (3,3) (7,8)"},
        // Reaching the edge of the range exactly is fine.
        RowCase{"ToTheLargestX", INT_MAX - 800, 0, 0, 400,
                "T1 (1,1)* (2147482847,0) | T2 (2147483247,0) | T3 (3,3) (2147483647,0)"},
        RowCase{"ToTheSmallestY", 0, INT_MIN + 800, 3, 400,
                "T1 (1,1)* (0,-2147482848) | T2 (0,-2147483248) | T3 (3,3) (0,-2147483648)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlHoles, TheNewHolesAreUnselected) {
    AddBoard(pcb, {{1, {}}, {2, {}}});
    ASSERT_TRUE(AddControlHoleRow(pcb, 0, 0, 0, 400));
    EXPECT_EQ(Text(pcb), "T1 (0,0) | T2 (400,0)");
}

// Without sets no place is worked out, so even a start and a distance at the limit are accepted
// without a message.
TEST_F(ControlHoles, ABoardWithoutSetsGetsNoHole) {
    EXPECT_TRUE(AddControlHoleRow(pcb, INT_MAX, INT_MAX, 0, INT_MAX));
    EXPECT_TRUE(pcb.IsEmpty());
    EXPECT_TRUE(Messages().empty());
}

struct OverflowCase {
    const char* name;
    std::int32_t x, y;
    int orientation;
    std::int32_t distance;
};

class ControlHolesOverflow : public ControlHoles,
                             public ::testing::WithParamInterface<OverflowCase> {};

// All places must be checked before the first hole is added. From INT_MAX - 799 in steps of 400
// the holes for T1 and T2 still fit and only the one for T3 is past the limit, by 1, yet T1 and T2
// must stay without a new hole.
TEST_P(ControlHolesOverflow, IsRefusedAndChangesNothing) {
    const OverflowCase& c = GetParam();
    AddBoard(pcb, {{1, {{1, 1}}}, {2, {}}, {3, {}}});
    EXPECT_FALSE(AddControlHoleRow(pcb, c.x, c.y, c.orientation, c.distance));
    EXPECT_EQ(Text(pcb), "T1 (1,1) | T2 | T3");
    EXPECT_EQ(Messages(),
              std::vector<std::string>{Message("exclamation", "OK", test::kOutOfRange, "OK")});
}

// INT_MIN at orientation 3 fails at the first step already: going down by it means going up by
// 2147483648, one more than fits 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlHolesOverflow,
    ::testing::Values(OverflowCase{"PastTheLargestX", INT_MAX - 799, 0, 0, 400},
                      OverflowCase{"PastTheLargestY", 0, INT_MAX - 799, 1, 400},
                      OverflowCase{"PastTheSmallestX", INT_MIN + 799, 0, 2, 400},
                      OverflowCase{"PastTheSmallestY", 0, INT_MIN + 799, 3, 400},
                      // Only the distance is out of scale: two steps of it do not fit.
                      OverflowCase{"HugeDistance", 0, 0, 0, INT_MAX},
                      OverflowCase{"HugeNegativeDistance", 0, 0, 3, INT_MIN}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tebo
