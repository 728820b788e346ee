// Suboptimisation as the operator runs it: every set reordered, the progress display with
// its counters, the messages of its consistency checks, and real boards against the plain
// loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hosts/script/headless_dialog.h"
#include "model/pcb.h"
#include "operations/edit_test_util.h"
#include "operations/plain_loops.h"
#include "operations/suboptimize_dlg.h"
#include "resources/resource_ids.h"
#include "support/program.h"
#include "support/shared_data.h"

namespace tebo {
namespace {

using test::AddBoard;
using test::Message;
using test::Program;
using test::Text;

// Runs the command in a whole started program, so that the progress window and the messages end up
// in the host's transcript.
class Suboptimize : public ::testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to use the
    // document of a program that did not start.
    void SetUp() override { ASSERT_TRUE(p.Start()); }
    CPcb& Pcb() { return *p.Doc().m_pPcb; }
    // The lines of the progress display, as the transcript shows them.
    std::vector<std::string> ProgressLines() {
        // The search text matches both the opening line and the "end progress" line, so each run
        // of the command adds two entries: its start, then its final counts.
        std::vector<std::string> out;
        for (const std::string& l : p.Host().Transcript())
            if (l.find("progress ") != std::string::npos) out.push_back(l);
        return out;
    }
    Program p;
};

// The last number of the second set, 0, hides it. The final overall count of 6 is 3 + 3, so the
// hidden set is counted as well as reordered, and the label and the last two counters belong to
// the set handled last.
TEST_F(Suboptimize, ReordersEverySetFromTheOriginHiddenSetsIncludedAndUnselects) {
    AddBoard(Pcb(), {{1, {{100, 0}, {5, 5}, {0, 100}}}, {2, {{0, 3}, {9, 0}, {40, 40}}, 0}});
    // The selected hole must come out unselected: the expected text has no asterisk.
    Pcb().GetHead()->SelectHole(Pcb().GetHead()->GetTail(), true);
    ASSERT_TRUE(p.App().DoCommand(ID_EDIT_SUBOPTIMIZE));
    // From (5, 5) both others are 81 away: list order decides. (0, 3) and (9, 0) tie at 0.
    EXPECT_EQ(Text(Pcb()), "T1 (5,5) (100,0) (0,100) | T2 (0,3) (9,0) (40,40)");
    EXPECT_EQ(ProgressLines(),
              (std::vector<std::string>{
                  "progress 169 \" Suboptimalizace\"",
                  "end progress 169 \"6\" \"6\" \"Počet děr v sadě T2\" \"3\" \"3\""}));
    EXPECT_TRUE(p.Messages().empty());
}

// The empty set costs one message and adds nothing to the totals: 1 + 0 + 2 = 3. T3 behind it is
// still reordered, which shows that the run did not stop there.
TEST_F(Suboptimize, ReportsAnEmptySetAndGoesOnWithTheNext) {
    AddBoard(Pcb(), {{1, {{1, 1}}}, {2, {}}, {3, {{30, 30}, {1, 1}}}});
    ASSERT_TRUE(p.App().DoCommand(ID_EDIT_SUBOPTIMIZE));
    EXPECT_EQ(Text(Pcb()), "T1 (1,1) | T2 | T3 (1,1) (30,30)");
    EXPECT_EQ(p.Messages(),
              (std::vector<std::string>{Message("none", "OK", "Chyba - hCount == 0", "OK")}));
    EXPECT_EQ(ProgressLines().back(),
              "end progress 169 \"3\" \"3\" \"Počet děr v sadě T3\" \"2\" \"2\"");
}

// Counters carried over from the first run would end at 6 instead of 2 + 1 = 3. With two lines for
// each run, entries 1 and 3 are the two ends.
TEST_F(Suboptimize, EveryRunCountsFromZeroAgain) {
    AddBoard(Pcb(), {{1, {{1, 1}, {50, 50}}}, {4, {{7, 7}}}});
    ASSERT_TRUE(p.App().DoCommand(ID_EDIT_SUBOPTIMIZE));
    ASSERT_TRUE(p.App().DoCommand(ID_EDIT_SUBOPTIMIZE));
    const std::vector<std::string> lines = ProgressLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "end progress 169 \"3\" \"3\" \"Počet děr v sadě T4\" \"1\" \"1\"");
    EXPECT_EQ(lines[3], lines[1]);
}

TEST(SuboptimizeProgress, StartsEmptyAndShowsEveryCounterWithItsBar) {
    CSuboptimizeProgressDlg dlg;
    CHeadlessDialog window(dlg);
    // The dialog is attached by hand because no host opens it here, and this must come before
    // OnInitDialog so that there is a window to initialise.
    dlg.Attach(&window);
    dlg.OnInitDialog();
    EXPECT_EQ(window.Texts(), (std::vector<std::string>{"", "", "", "", ""}));
    dlg.Report(SUBOPT_TOTAL, 10);
    dlg.Report(SUBOPT_DONE, 4);
    dlg.Report(SUBOPT_SET_TOOL, 7);
    dlg.Report(SUBOPT_SET_TOTAL, 3);
    dlg.Report(SUBOPT_SET_DONE, 1);
    // Repaints are limited by time, so the last counts may not be on the window yet; Flush puts
    // them there.
    dlg.Flush();
    EXPECT_EQ(window.Texts(),
              (std::vector<std::string>{"10", "4", "Počet děr v sadě T7", "3", "1"}));
    const std::vector<std::string> controls = window.Describe();
    // Each total sets the range of its bar and each done count the position: 4 of 10 overall, 1 of
    // 3 in the set.
    EXPECT_NE(std::find(controls.begin(), controls.end(),
                        "  control 1133 progress \"\" range 0 10 pos 4"),
              controls.end());
    EXPECT_NE(
        std::find(controls.begin(), controls.end(), "  control 1136 progress \"\" range 0 3 pos 1"),
        controls.end());
    // The window is destroyed before the dialog, being declared after it, so the dialog has to let
    // go of it first.
    dlg.Detach();
}

class RealBoardOrder : public ::testing::TestWithParam<const char*> {};

// Compares the command with the plain loop on boards from real files, set by set.
TEST_P(RealBoardOrder, IsThePlainLoopsOrderInEverySet) {
    const std::filesystem::path boards = test::SharedFolder("boards");
    // The boards lie in a shared folder that need not be present; without it the test is skipped,
    // not failed.
    if (boards.empty()) GTEST_SKIP() << test::MissingShared("boards");
    const std::filesystem::path file = boards / GetParam();
    Program p;
    ASSERT_TRUE(p.Start());
    // The program opens a copy in its own folder, so the shared board stays out of its reach.
    std::filesystem::copy_file(file, p.Path("board.drl"));
    p.OpenData("board.drl");
    CPcb& pcb = *p.Doc().m_pPcb;
    ASSERT_FALSE(pcb.IsEmpty());
    // The points are copied out before the command runs, because it reorders the holes in place
    // and the plain loop needs the old order as its input.
    std::vector<std::vector<CPoint>> before;
    for (const CHoleSet* s : pcb) {
        before.emplace_back();
        for (const CHole* h : *s) before.back().push_back({h->m_x, h->m_y});
    }
    ASSERT_TRUE(p.App().DoCommand(ID_EDIT_SUBOPTIMIZE));
    // Counts along with the sets to pair each with its old points, which relies on the command
    // keeping the number and order of the sets.
    std::size_t k = 0;
    for (const CHoleSet* s : pcb) {
        std::vector<CPoint> expected;
        // The plain loop gives positions in the old list, not points, so each one is looked up
        // there.
        for (std::uint32_t i : test::PlainOrder(before[k])) expected.push_back(before[k][i]);
        std::vector<CPoint> got;
        for (const CHole* h : *s) got.push_back({h->m_x, h->m_y});
        EXPECT_EQ(got, expected) << "set T" << s->m_tool;
        ++k;
    }
    EXPECT_TRUE(p.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Boards, RealBoardOrder,
                         ::testing::Values("ekf2_drill0.drl", "geda_hellboard.plated-drill.drl",
                                           "altium_inkplate6_EPD_board-RoundHoles.drl",
                                           "grbl_mpcnc_drill.drl"),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "ekf2_drill0.drl" becomes "ekf2_drill0_drl". The cast is needed
                             // because isalnum is undefined for negative char values.
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace tebo
