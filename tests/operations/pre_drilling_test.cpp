// Pre-drilling: the lines and proposals of the dialog, and the copies appended to the
// pre-drill set.
#include "operations/pre_drilling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/script/headless_host.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "operations/edit_test_util.h"
#include "support/transcript.h"

namespace tebo {
namespace {

using test::AddBoard;
using test::Message;
using test::Text;

// Ten spaces part the tool from the diameter in the pre-drill text, where a list line has a tab.
const std::string kTen(10, ' ');

// The host is declared first, so it is constructed before the board and the table and destroyed
// after them.
class PreDrilling : public ::testing::Test {
  protected:
    void AddDrills(const std::vector<std::pair<int, int>>& drills) {
        for (auto [tool, diameter] : drills) table.AddTail(new CDrill(tool, diameter));
    }
    std::vector<std::string> Messages() const { return test::MessageLines(host.Transcript()); }
    CHeadlessHost host;
    CPcb pcb;
    CDrillSet table;
};

// A diameter unit is 0.00254 mm: 315 × 0.00254 = 0.8001 prints as 0.80, and 2540 gives 6.4516,
// printed as 6.45. A drill of diameter 0 still prints a number; "?" stands for a tool the table
// lacks, or for no table at all.
TEST_F(PreDrilling, ALineGivesTheToolAndItsDiameterInMillimetres) {
    AddDrills({{3, 315}, {12, 2540}, {4, 0}});
    EXPECT_EQ(DrillLine(3, &table), " T3\t0.80");
    EXPECT_EQ(DrillLine(12, &table), " T12\t6.45");
    EXPECT_EQ(DrillLine(4, &table), " T4\t0.00");
    EXPECT_EQ(DrillLine(5, &table), " T5\t?");
    EXPECT_EQ(DrillLine(-1, &table), " T-1\t?");
    EXPECT_EQ(DrillLine(3, nullptr), " T3\t?");
    EXPECT_EQ(PreDrillText(" T3\t0.80"), " T3" + kTen + "0.80");
}

// The tool is compared only when the text is expected to parse, so the 0 of the refused cases is a
// mere filler.
struct ToolCase {
    const char* text;
    bool parses;
    int tool;
};

class ToolOfText : public ::testing::TestWithParam<ToolCase> {};

TEST_P(ToolOfText, IsReadAsAToolNumberAfterAT) {
    const ToolCase& c = GetParam();
    const std::optional<int> tool = ToolOfLine(c.text);
    // This has to be the fatal form: the dereference below is valid only if the optional holds a
    // value whenever one is expected.
    ASSERT_EQ(tool.has_value(), c.parses) << c.text;
    if (c.parses) {
        EXPECT_EQ(*tool, c.tool) << c.text;
    }
}

// Both the tab and the space form of a line must parse, with or without a space before or after
// the T. The smallest int is written as -2147483647 - 1 because 2147483648 is no int literal; as
// text it parses, while one past the largest int is refused instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolOfText,
    ::testing::Values(ToolCase{" T12\t0.80", true, 12}, ToolCase{" T12          0.80", true, 12},
                      ToolCase{"T7", true, 7}, ToolCase{" T-1\t?", true, -1},
                      ToolCase{" T 5", true, 5}, ToolCase{" T-2147483648", true, -2147483647 - 1},
                      ToolCase{"?", false, 0}, ToolCase{"", false, 0}, ToolCase{" T", false, 0},
                      ToolCase{" t5", false, 0}, ToolCase{" X5", false, 0},
                      ToolCase{" T2147483648", false, 0}));

struct ProposalCase {
    const char* name;
    std::vector<std::pair<int, int>> drills;  // tool and diameter of each set, in board order
    std::vector<int> undefined;               // further sets whose tool has no drill
    std::vector<std::string> large;
    std::string preDrill;
};

// PreDrilling already derives from ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Proposal : public PreDrilling, public ::testing::WithParamInterface<ProposalCase> {};

TEST_P(Proposal, ListsEverySetAndProposesTheLargeHolesAndTheSmallestPilotOver08) {
    const ProposalCase& c = GetParam();
    std::vector<std::string> used;
    for (auto [tool, diameter] : c.drills) {
        // The sets have no holes: what is listed and proposed depends on their tools and the drill
        // table alone.
        AddBoard(pcb, {{tool, {}}});
        if (!table.FindDrill(tool)) table.AddTail(new CDrill(tool, diameter));
        used.push_back(DrillLine(tool, &table));
    }
    for (int tool : c.undefined) {
        AddBoard(pcb, {{tool, {}}});
        // With no drill in the table this line ends in "?", and it must still be listed among the
        // used ones, after the defined sets as on the board.
        used.push_back(DrillLine(tool, &table));
    }
    const CPreDrillProposal p = ProposePreDrilling(pcb, &table);
    EXPECT_EQ(p.usedLines, used);
    EXPECT_EQ(p.largeLines, c.large);
    EXPECT_EQ(p.preDrillText, c.preDrill);
}

// The limits are strict and apply to the stored units, not to the printed text. In Thresholds 1000
// is not large but 1001 is, though both print as 2.54; 315 is no pilot but 316 is, though both
// print as 0.80.
INSTANTIATE_TEST_SUITE_P(
    Cases, Proposal,
    ::testing::Values(
        ProposalCase{"Thresholds",
                     {{1, 1000}, {2, 1001}, {3, 315}, {4, 316}, {5, 500}},
                     {},
                     {" T2\t2.54"},
                     " T4" + std::string(10, ' ') + "0.80"},
        // The first of two equal smallest diameters wins.
        ProposalCase{"TieGoesToTheFirst",
                     {{7, 2000}, {1, 400}, {2, 400}, {3, 350}, {4, 350}},
                     {},
                     {" T7\t5.08"},
                     " T3" + std::string(10, ' ') + "0.89"},
        // 9999 and more are never the pilot; undefined tools are never proposed.
        ProposalCase{
            "NoPilot", {{1, 9999}, {2, 12000}, {3, 300}}, {5}, {" T1\t25.40", " T2\t30.48"}, "?"},
        ProposalCase{"JustBelowTheCeiling",
                     {{1, 9998}},
                     {},
                     {" T1\t25.39"},
                     " T1" + std::string(10, ' ') + "25.39"},
        ProposalCase{"OnlyUndefined", {}, {-1, 3}, {}, "?"}),
    [](const auto& info) { return std::string(info.param.name); });

// The copies follow the order of the list, not of the board: T6's hole comes before T5's two. T9
// names no set and is passed over without a message, and T7, which is not listed, gives nothing.
TEST_F(PreDrilling, CopiesOfTheListedToolsFollowThePreDrillSetsOwnHoles) {
    AddBoard(pcb, {{1, {{1, 1}}}, {5, {{50, 0}, {51, 0}}}, {6, {{60, 0}}}, {7, {{70, 0}}}});
    // Index 2 is the T6 set. Its hole stays selected on the board, while the copy that lands in T1
    // must not be.
    pcb.FindIndex(2)->SelectHole(pcb.FindIndex(2)->GetHead(), true);
    CHoleSet collection;
    CollectPreDrillHoles(pcb, {" T6\t3.00", " T5\t2.60", " T9\t3.00"}, collection);
    ASSERT_TRUE(AppendPreDrilling(pcb, " T1" + kTen + "0.90", collection));
    EXPECT_EQ(Text(pcb),
              "T1 (1,1) (60,0) (50,0) (51,0) | T5 (50,0) (51,0) | T6 (60,0)* | T7 (70,0)");
    EXPECT_TRUE(collection.IsEmpty());  // its holes are the pre-drill set's now
    EXPECT_TRUE(Messages().empty());
}

// The holes are collected before any is appended, so the set being extended is read in its old
// state: two holes become four and no more.
TEST_F(PreDrilling, APreDrillToolInTheListDoublesItsOwnHoles) {
    AddBoard(pcb, {{1, {{1, 1}, {2, 2}}}});
    CHoleSet collection;
    CollectPreDrillHoles(pcb, {" T1\t0.90"}, collection);
    ASSERT_TRUE(AppendPreDrilling(pcb, " T1" + kTen + "0.90", collection));
    EXPECT_EQ(Text(pcb), "T1 (1,1) (2,2) (1,1) (2,2)");
}

// Each T8 line finds the first T8 set, so (8,0) is copied twice and (9,0) not at all. The T4 text
// likewise finds the first T4 set, and the last one keeps its single hole.
TEST_F(PreDrilling, SetsOfOneToolNumberAllLeadToTheFirstOfThem) {
    AddBoard(pcb, {{4, {{1, 0}}}, {8, {{8, 0}}}, {8, {{9, 0}}}, {4, {{2, 0}}}});
    CHoleSet collection;
    CollectPreDrillHoles(pcb, {" T8\t3.00", " T8\t3.00"}, collection);
    ASSERT_TRUE(AppendPreDrilling(pcb, " T4" + kTen + "0.90", collection));
    EXPECT_EQ(Text(pcb), "T4 (1,0) (8,0) (8,0) | T8 (8,0) | T8 (9,0) | T4 (2,0)");
}

TEST_F(PreDrilling, NoPreDrillSetShowsItsMessageAndChangesNothing) {
    // "?" names no set, not even one whose tool number is -1.
    for (const std::string& text : {std::string("?"), std::string(" T3" + kTen + "0.90")}) {
        // A fresh board for each text, while the host of the fixture gathers the messages of both
        // passes.
        CPcb board;
        AddBoard(board, {{-1, {{1, 1}}}, {5, {{5, 5}}}});
        CHoleSet collection;
        CollectPreDrillHoles(board, {" T5\t2.60"}, collection);
        EXPECT_EQ(FindPreDrillSet(board, text), nullptr);
        EXPECT_FALSE(AppendPreDrilling(board, text, collection));
        EXPECT_EQ(Text(board), "T-1 (1,1) | T5 (5,5)");
    }
    // One message for each text: the append shows it, and the lookup by itself stays silent, or
    // there would be four.
    const std::string shown = Message("none", "OK", "Sada der nenalezena !", "OK");
    EXPECT_EQ(Messages(), (std::vector<std::string>{shown, shown}));
}

// Tool -1 is a valid number here, not a mark for "no tool". The "?" in the place of the diameter
// does not matter, since the set is found by the tool alone.
TEST_F(PreDrilling, ANegativeToolIsFoundWhenItsLineNamesIt) {
    AddBoard(pcb, {{-1, {{1, 1}}}, {5, {{5, 5}}}});
    CHoleSet collection;
    CollectPreDrillHoles(pcb, {" T5\t2.60"}, collection);
    ASSERT_TRUE(AppendPreDrilling(pcb, " T-1" + kTen + "?", collection));
    EXPECT_EQ(Text(pcb), "T-1 (1,1) (5,5) | T5 (5,5)");
}

// Nothing to append still counts as success: the call fails for a missing pre-drill set, not for
// an empty collection.
TEST_F(PreDrilling, AnEmptyListAddsNothing) {
    AddBoard(pcb, {{1, {{1, 1}}}});
    CHoleSet collection;
    CollectPreDrillHoles(pcb, {}, collection);
    ASSERT_TRUE(AppendPreDrilling(pcb, " T1" + kTen + "0.90", collection));
    EXPECT_EQ(Text(pcb), "T1 (1,1)");
}

}  // namespace
}  // namespace tebo
