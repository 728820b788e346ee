// Drill unification: the rounding of diameters to tool numbers under both steps, the merged
// sets and the rebuilt drill table, and the refusals that leave everything as it was.
#include "operations/unify_drills.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "hosts/script/headless_host.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "model/settings.h"
#include "operations/edit_test_util.h"
#include "support/transcript.h"

namespace tebo {
namespace {

using test::AddBoard;
using test::Message;
using test::Text;

// unifRound is 0 for a step of 0.05 mm; the test tables below also show that values other than 0
// select 0.10 mm.
constexpr int kStep005 = 0;
constexpr int kStep010 = 1;

// One diameter in ten-thousandths of an inch and what it must become. One 0.10 mm step is 39.37 of
// these units and one 0.05 mm step 19.685, so 315 / 39.37 = 8.001 gives 8 steps, which is tool 80.
struct RoundingCase {
    const char* name;
    int diameter;
    int unifRound;
    // Hundredths of a millimetre, so a multiple of 10 under the 0.10 mm step and of 5 under the
    // 0.05 mm step.
    int tool;
    int rebuilt;  // the diameter of the rebuilt drill
};

class Rounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(Rounding, GivesTheToolInHundredthsOfAMillimetreAndItsDiameter) {
    const RoundingCase& c = GetParam();
    EXPECT_EQ(UnifiedTool(c.diameter, c.unifRound), c.tool);
    // Starts from the expected tool, not from the result above, so a wrong rounding and a wrong
    // rebuild fail separately. For tool 70 the rebuild is 70 * 3.937 = 275.59, rounded to 276.
    EXPECT_EQ(UnifiedDiameter(c.tool), c.rebuilt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Rounding,
    ::testing::Values(
        RoundingCase{"Step010Of315", 315, kStep010, 80, 315},
        // 295 / 39.37 = 7.493: with 0.51 added it goes up, with 0.5 it would not.
        RoundingCase{"Step010Of295GoesUp", 295, kStep010, 80, 315},
        RoundingCase{"Step010Of294StaysDown", 294, kStep010, 70, 276},
        RoundingCase{"Step005Of295", 295, kStep005, 75, 295},
        RoundingCase{"Step005Of310", 310, kStep005, 80, 315},
        // 187 / 19.685 = 9.4996 goes up; 186 / 19.685 = 9.449 stays down.
        RoundingCase{"Step005Of187GoesUp", 187, kStep005, 50, 197},
        RoundingCase{"Step005Of186StaysDown", 186, kStep005, 45, 177},
        // 98 / 39.37 and 49 / 19.685 = 2.4892: they stay down with 0.51 added, with 0.52 they
        // would go up.
        RoundingCase{"Step010Of98StaysDown", 98, kStep010, 20, 79},
        RoundingCase{"Step005Of49StaysDown", 49, kStep005, 10, 39},
        RoundingCase{"Step005OfZero", 0, kStep005, 0, 0},
        RoundingCase{"Step010OfZero", 0, kStep010, 0, 0},
        // Any setting but 0 is the 0.10 mm step.
        RoundingCase{"OtherSettingIsStep010", 295, 7, 80, 315},
        // The largest diameter: its rebuilt drill would not fit and keeps the largest there is.
        RoundingCase{"Step010OfTheLargestDiameter", INT_MAX, kStep010, 545461940, INT_MAX},
        RoundingCase{"Step005OfTheLargestDiameter", INT_MAX, kStep005, 545461935, 2147483638}),
    [](const auto& info) { return std::string(info.param.name); });

// Holds a board and a drill table for one test, with a host to collect the messages. UnifyDrills
// is not handed the host, yet its messages end up in this transcript, so the host has to live as
// long as the test body.
class Unify : public ::testing::Test {
  protected:
    // The settings are global to the process; resetting them keeps a test from depending on what
    // ran before it.
    void SetUp() override { AppSettings() = CSettings{}; }

    // Appends (tool, diameter) pairs in the order given, which need not be the order of the sets
    // on the board.
    void AddDrills(const std::vector<std::pair<int, int>>& drills) {
        for (auto [tool, diameter] : drills) table.AddTail(new CDrill(tool, diameter));
    }
    // Writes the table in list order as "T150=591 T80=315", so one comparison covers tools,
    // diameters, order and count. An empty table gives an empty string.
    std::string Drills() const {
        std::string out;
        for (const CDrill* d : table)
            out += (out.empty() ? "T" : " T") + std::to_string(d->m_tool) + "=" +
                   std::to_string(d->m_diameter);
        return out;
    }
    std::vector<std::string> Messages() const { return test::MessageLines(host.Transcript()); }

    CHeadlessHost host;
    CPcb pcb;
    CDrillSet table;
};

TEST_F(Unify, SimilarToolsMergeUnderEitherStepIntoOneSetAndOneDrill) {
    for (int step : {kStep005, kStep010}) {
        CPcb board;
        CDrillSet drills;
        AddBoard(board, {{1, {{1, 1}, {2, 2}}}, {2, {{3, 3}}}});
        drills.AddTail(new CDrill(1, 315));
        drills.AddTail(new CDrill(2, 311));
        ASSERT_TRUE(UnifyDrills(board, &drills, step));
        EXPECT_EQ(Text(board), "T80 (1,1) (2,2) (3,3)") << "step " << step;
        ASSERT_EQ(drills.GetCount(), 1u);
        EXPECT_EQ(drills.GetHead()->m_tool, 80);
        EXPECT_EQ(drills.GetHead()->m_diameter, 315);
    }
    // A successful run is silent; this covers both passes of the loop.
    EXPECT_TRUE(Messages().empty());
}

// The table starts in another order than the board, has a drill that no set uses, and T3 is a set
// without holes. The result follows the board: T4 comes first there, so T150 leads, although T1
// precedes T2 in the table.
TEST_F(Unify, SetsStandInFirstOccurrenceOrderAndMergedSetsKeepTheirFirstContributor) {
    AddBoard(pcb,
             {{4, {{40, 0}}}, {1, {{10, 0}, {11, 0}}, 0}, {7, {{70, 0}}}, {2, {{20, 0}}}, {3, {}}});
    AddDrills({{9, 1000}, {1, 315}, {2, 600}, {3, 311}, {4, 590}, {7, 295}});
    // FindIndex counts from 0, so this is the T1 set, the first of the three that become T80. The
    // pointer is kept to check identity after the merge.
    CHoleSet* first80 = pcb.FindIndex(1);
    // Arbitrary values that a newly made set would hardly carry; together with the visibility of 0
    // given above they show whose attributes survive.
    first80->m_color = 0x123456;
    first80->m_radius = 77;
    ASSERT_TRUE(UnifyDrills(pcb, &table, kStep010));
    // T4 (590) and T2 (600) become T150; T1 (315), T7 (295) and T3 (311) become T80.
    EXPECT_EQ(Text(pcb), "T150 (40,0) (20,0) | T80 (10,0) (11,0) (70,0)");
    EXPECT_EQ(Drills(), "T150=591 T80=315");  // the unused T9 is gone
    // The merged set is the first contributor itself, with its colour, visibility and radius.
    EXPECT_EQ(pcb.FindIndex(1), first80);
    EXPECT_EQ(first80->m_color, 0x123456u);
    EXPECT_EQ(first80->m_radius, 77);
    EXPECT_EQ(first80->m_visible, 0);
}

// Compares the addresses of the holes, since equal coordinates alone could also come from copies.
TEST_F(Unify, HolesMoveIntoTheMergedSetsWithoutBeingCopied) {
    AddBoard(pcb, {{1, {{1, 0}, {2, 0}}}, {2, {{3, 0}}}, {3, {{4, 0}}}});
    AddDrills({{1, 315}, {2, 500}, {3, 310}});
    std::vector<const CHole*> before;
    // The order expected afterwards: sets 0 and 2 both become T80 and stand first, set 1 becomes
    // T125 (500 / 19.685 = 25.4, so 25 steps of 5).
    for (int i : {0, 2, 1})
        for (const CHole* h : *pcb.FindIndex(i)) before.push_back(h);
    ASSERT_TRUE(UnifyDrills(pcb, &table, kStep005));
    std::vector<const CHole*> after;
    for (const CHoleSet* s : pcb)
        for (const CHole* h : *s) after.push_back(h);
    EXPECT_EQ(after, before);
    EXPECT_EQ(Text(pcb), "T80 (1,0) (2,0) (4,0) | T125 (3,0)");
}

// The second run looks up the new tool numbers, so it can only succeed if the first one left a
// table defining them. The rebuilt diameter must also round back to its own tool: 187 gives T50
// with 197, and 197 gives T50 again.
TEST_F(Unify, UnifyingTwiceChangesNothingTheSecondTime) {
    for (int step : {kStep005, kStep010}) {
        CPcb board;
        CDrillSet drills;
        AddBoard(board, {{1, {{1, 1}}}, {2, {{2, 2}}}, {3, {{3, 3}}}, {4, {}}});
        for (auto [tool, diameter] :
             std::vector<std::pair<int, int>>{{1, 187}, {2, 295}, {3, 1234}, {4, 0}})
            drills.AddTail(new CDrill(tool, diameter));
        ASSERT_TRUE(UnifyDrills(board, &drills, step));
        const std::string once = Text(board);
        std::vector<std::pair<int, int>> table1;
        for (const CDrill* d : drills) table1.emplace_back(d->m_tool, d->m_diameter);
        ASSERT_TRUE(UnifyDrills(board, &drills, step));
        EXPECT_EQ(Text(board), once) << "step " << step;
        std::vector<std::pair<int, int>> table2;
        for (const CDrill* d : drills) table2.emplace_back(d->m_tool, d->m_diameter);
        EXPECT_EQ(table2, table1) << "step " << step;
    }
}

// A drill with diameter 0 counts as defined, so this is no refusal as it is for a tool absent from
// the table.
TEST_F(Unify, ADiameterOfZeroGivesToolZeroWithDiameterZero) {
    AddBoard(pcb, {{5, {{1, 1}}}});
    AddDrills({{5, 0}});
    ASSERT_TRUE(UnifyDrills(pcb, &table, kStep005));
    EXPECT_EQ(Text(pcb), "T0 (1,1)");
    EXPECT_EQ(Drills(), "T0=0");
}

// An input that UnifyDrills must turn down, with the exact text it shows.
struct RefusalCase {
    const char* name;
    // When false, a null table is passed instead of an empty one.
    bool withDrills;
    std::vector<test::BoardSet> board;
    std::vector<std::pair<int, int>> drills;
    const char* message;
};

// Unify is a plain fixture without parameters, so the parameter interface is added beside it.
class UnifyRefusal : public Unify, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(UnifyRefusal, ShowsItsMessageAndChangesNothing) {
    const RefusalCase& c = GetParam();
    AddBoard(pcb, c.board);
    AddDrills(c.drills);
    // Both are captured as text before the call, because a refusal must come before the first
    // change to either. In the UndefinedTool case T1 is valid and would already have been
    // renumbered by a run that checked as it went.
    const std::string board = Text(pcb);
    const std::string drills = Drills();
    EXPECT_FALSE(UnifyDrills(pcb, c.withDrills ? &table : nullptr, kStep010));
    // Comparing the whole list also proves that just one message is shown, even where two tools
    // are undefined.
    EXPECT_EQ(Messages(), std::vector<std::string>{Message("exclamation", "OK", c.message, "OK")});
    EXPECT_EQ(Text(pcb), board);
    EXPECT_EQ(Drills(), drills);
}

// In UndefinedTool both T3 and T4 lack a drill, and the earlier one is reported.
// UndefinedNegativeTool has a drill 7 that must not match tool -7.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnifyRefusal,
    ::testing::Values(
        // The missing drill table is reported first, even for a board without sets.
        RefusalCase{
            "NoDrillTable", false, {}, {}, "Nejsou načteny vrtáky, operace nebude provedena"},
        RefusalCase{"NoDrillTableWithSets",
                    false,
                    {{1, {{1, 1}}}},
                    {},
                    "Nejsou načteny vrtáky, operace nebude provedena"},
        RefusalCase{"NoHoleSets",
                    true,
                    {},
                    {{1, 315}},
                    "Nejsou načteny žádné diry, operace nebude provedena"},
        // The first undefined tool in board order is named.
        RefusalCase{"UndefinedTool",
                    true,
                    {{1, {{1, 1}}}, {3, {{2, 2}}}, {4, {}}},
                    {{1, 315}, {2, 600}},
                    "Vrták T3 není definován, operace nebude provedena."},
        RefusalCase{"UndefinedNegativeTool",
                    true,
                    {{-7, {{1, 1}}}},
                    {{7, 315}},
                    "Vrták T-7 není definován, operace nebude provedena."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tebo
