// The copies of a panel, against the plain loop that appends to each set while it walks the
// set's first holes.
#include "operations/panel_copies.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "model/pcb.h"
#include "operations/edit_test_util.h"

namespace tebo {
namespace {

using test::AddBoard;
using test::BoardSet;
using test::Text;

// Checks AddPanelCopies in two ways: against expected texts written by hand and against
// PlainPanel, a second implementation without any checks. Two boards are filled alike, each goes
// through one of the two, and their texts are compared, so the order of the holes counts as well
// as their places. The table cases tie PlainPanel itself to literal texts, and the random test
// then relies on it. A refused panel must add nothing, so those cases compare the board's text
// before and after the call.
constexpr std::int32_t kMax = 2147483647, kMin = -kMax - 1;

// The copies come hole by hole, X in the outer loop and Y in the inner; i = j = 0 is skipped
// because the hole itself stands there. The sums are made in 64 bits but narrowed unchecked, so
// the layout must keep every copy within 32 bits.
void PlainPanel(CPcb& pcb, const CPanelLayout& l) {
    for (CHoleSet* s : pcb) {
        // Taken before the first append: copies go to the tail of the list being walked, so a loop
        // to the end of the list would go on copying copies. An empty set gives 0 and its head is
        // not used.
        const std::size_t n = s->GetCount();
        CHole* h = s->GetHead();
        for (std::size_t k = 0; k < n; ++k, h = CHoleSet::GetNext(h))
            for (int i = 0; i < l.copiesX; ++i)
                for (int j = 0; j < l.copiesY; ++j)
                    if (i != 0 || j != 0)
                        s->AddTail(new CHole(
                            static_cast<std::int32_t>(h->m_x + std::int64_t{i} * l.shiftX),
                            static_cast<std::int32_t>(h->m_y + std::int64_t{j} * l.shiftY)));
    }
}

// The layout reads copies along X, copies along Y, step along X, step along Y. {3, 1, 1000, 0}
// means three motifs 1000 apart along X, counting the one already there.
struct PanelCase {
    const char* name;
    std::vector<BoardSet> board;
    CPanelLayout layout;
    const char* expected;
    // GoogleTest finds this through the argument's type and prints the name instead of the bytes
    // of the struct.
    friend void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }
};

class KnownPanel : public ::testing::TestWithParam<PanelCase> {};

TEST_P(KnownPanel, AppendsTheCopiesOfEveryHoleToItsSet) {
    CPcb pcb, plain;
    AddBoard(pcb, GetParam().board);
    AddBoard(plain, GetParam().board);
    EXPECT_EQ(AddPanelCopies(pcb, GetParam().layout), PanelRefusal::None);
    PlainPanel(plain, GetParam().layout);
    EXPECT_EQ(Text(pcb), GetParam().expected);
    EXPECT_EQ(Text(plain), GetParam().expected);
}

// TwoByTwoInnerLoopAlongY fixes the order: (1,2) gets (1,502) before (1001,2).
// UpToTheLastCoordinate ends exactly on kMax, as kMax - 10 + 10 and kMax - 20 + 20, so the largest
// coordinate itself must be accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, KnownPanel,
    ::testing::Values(
        PanelCase{"ThreeAlongX",
                  {{1, {{0, 0}, {10, 5}}}},
                  {3, 1, 1000, 0},
                  "T1 (0,0) (10,5) (1000,0) (2000,0) (1010,5) (2010,5)"},
        PanelCase{"TwoByTwoInnerLoopAlongY",
                  {{1, {{1, 2}}}},
                  {2, 2, 1000, 500},
                  "T1 (1,2) (1,502) (1001,2) (1001,502)"},
        PanelCase{"EmptyAndHiddenSets",
                  {{1, {}}, {2, {{5, 5}}, 0}},
                  {1, 2, 0, 300},
                  "T1 | T2 (5,5) (5,305)"},
        PanelCase{"OneMotifAddsNothing", {{1, {{5, 5}}}}, {1, 1, 0, 0}, "T1 (5,5)"},
        // The last copy fits although 2 × 2e9 does not fit 32 bits.
        PanelCase{"StepProductsBeyond32Bits",
                  {{1, {{-2000000000, 0}}}},
                  {3, 1, 2000000000, 0},
                  "T1 (-2000000000,0) (0,0) (2000000000,0)"},
        PanelCase{"UpToTheLastCoordinate",
                  {{1, {{kMax - 10, kMax - 20}}}},
                  {2, 2, 10, 20},
                  "T1 (2147483637,2147483627) (2147483637,2147483647) (2147483647,2147483627) "
                  "(2147483647,2147483647)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PanelCopies, KeepTheExistingHolesAndTheirMarksAndAddUnselectedCopies) {
    CPcb pcb;
    AddBoard(pcb, {{1, {{0, 0}, {3, 3}}}});
    // Only the tail (3,3) is selected, shown by the star in the text; its copy (103,3) must come
    // without one.
    pcb.GetHead()->SelectHole(pcb.GetHead()->GetTail(), true);
    ASSERT_EQ(AddPanelCopies(pcb, {2, 1, 100, 0}), PanelRefusal::None);
    EXPECT_EQ(Text(pcb), "T1 (0,0) (3,3)* (100,0) (103,3)");
}

TEST(PanelCopies, SameAsThePlainLoopOnRandomBoards) {
    // The fixed seed repeats the same boards on each run, so the round number in a failure is
    // enough to find the board again.
    std::mt19937 random(11);
    auto uniform = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    for (int round = 0; round < 30; ++round) {
        std::vector<BoardSet> board;
        for (int s = uniform(1, 4); s > 0; --s) {
            BoardSet set{uniform(1, 9), {}};
            for (int h = uniform(0, 30); h > 0; --h)
                set.holes.push_back({uniform(-5000, 5000), uniform(-5000, 5000)});
            board.push_back(set);
        }
        // The farthest copy lies at 5000 + 4 × 3000 = 17000 and a board has at most 4 × 30 × 25 =
        // 3000 holes, so no round may be refused. A step of 0 with several copies can be drawn
        // too; it puts copies on top of each other.
        const CPanelLayout layout{uniform(1, 5), uniform(1, 5), uniform(0, 3000), uniform(0, 3000)};
        CPcb pcb, plain;
        AddBoard(pcb, board);
        AddBoard(plain, board);
        ASSERT_EQ(AddPanelCopies(pcb, layout), PanelRefusal::None);
        PlainPanel(plain, layout);
        ASSERT_EQ(Text(pcb), Text(plain)) << "round " << round;
    }
}

struct RefusalCase {
    const char* name;
    std::vector<BoardSet> board;
    CPanelLayout layout;
    PanelRefusal refusal;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedPanel : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedPanel, LeavesTheBoardAsItWas) {
    CPcb pcb;
    AddBoard(pcb, GetParam().board);
    const std::string before = Text(pcb);
    EXPECT_EQ(AddPanelCopies(pcb, GetParam().layout), GetParam().refusal);
    EXPECT_EQ(Text(pcb), before);
}

// Fills rows of 100 holes at a pitch of 50: hole 205 is at (250, 100).
std::vector<BoardSet> Grid(int n) {
    BoardSet set{1, {}};
    for (int i = 0; i < n; ++i) set.holes.push_back({i % 100 * 50, i / 100 * 50});
    return {set};
}

// PastTheLargestX has a first set that would fit, so adding set by set before checking them all
// would show. HugeCountsAlongX breaks the limit of holes as well, yet must report the range.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPanel,
    ::testing::Values(
        RefusalCase{"PastTheLargestX",
                    {{1, {{0, 0}}}, {2, {{kMax - 9, 0}}}},
                    {2, 1, 10, 0},
                    PanelRefusal::OutOfRange},
        RefusalCase{
            "PastTheLargestY", {{1, {{0, kMax - 99}}}}, {1, 3, 0, 50}, PanelRefusal::OutOfRange},
        RefusalCase{"HugeCountsAlongX", {{1, {{0, 0}}}}, {kMax, 1, 2, 0}, PanelRefusal::OutOfRange},
        RefusalCase{
            "TooManyHoles", Grid(10000), {100, 100, 5000, 5000}, PanelRefusal::TooManyHoles},
        RefusalCase{"CountsWhoseProductPasses32Bits",
                    {{1, {{0, 0}}}},
                    {kMax, kMax, 0, 0},
                    PanelRefusal::TooManyHoles},
        RefusalCase{
            "OneHoleMoreThanTheLimit", Grid(5), {10000001, 1, 0, 0}, PanelRefusal::TooManyHoles}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tebo
