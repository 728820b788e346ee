// The drilling-path optimisation as the operator runs it: every set reordered within itself,
// the lengths on its progress display, undo, and Stop keeping what was found.
#include "operations/optimize_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "hosts/script/headless_dialog.h"
#include "model/pcb.h"
#include "operations/edit_test_util.h"
#include "operations/path_progress_dlg.h"
#include "resources/resource_ids.h"
#include "support/program.h"
#include "support/shared_data.h"

namespace tebo {
namespace {

using test::AddBoard;
using test::Program;
using test::Text;

std::vector<std::string> ProgressLines(Program& p) {
    std::vector<std::string> out;
    for (const std::string& l : p.Host().Transcript())
        if (l.find("progress ") != std::string::npos) out.push_back(l);
    return out;
}

TEST(OptimizePath, ShortensEverySetWithinItselfHiddenOnesTooShowsTheInchesAndUndoes) {
    Program p;
    ASSERT_TRUE(p.Start());
    CPcb& pcb = *p.Doc().m_pPcb;
    AddBoard(pcb, {{1, {{3000, 0}, {1000, 0}, {2000, 0}}}, {2, {{0, 5000}, {0, 1000}}, 0}});
    pcb.GetHead()->SelectHole(pcb.GetHead()->GetHead(), true);
    ASSERT_TRUE(p.App().DoCommand(ID_EDIT_OPTIMIZE_PATH));
    EXPECT_EQ(Text(pcb), "T1 (1000,0) (2000,0) (3000,0) | T2 (0,1000) (0,5000)");
    // 6 + 9 inches before, 3 + 5 after.
    EXPECT_EQ(ProgressLines(p),
              (std::vector<std::string>{"progress 176 \" Optimalizace dráhy\"",
                                        "end progress 176 \"15\" \"8\" \"Sada T2\" \"9\" \"5\""}));
    EXPECT_EQ(p.Doc().m_dataModified, 1);
    ASSERT_TRUE(p.App().DoCommand(ID_EDIT_UNDO));
    EXPECT_EQ(Text(pcb), "T1 (3000,0) (1000,0) (2000,0) | T2 (0,5000) (0,1000)");
}

// Presses Stop the first time the run asks.
class CStoppingDlg : public CPathProgressDlg {
  public:
    bool KeepGoing() override {
        ++asked;
        OnCommand(IDC_PATH_STOP, BN_CLICKED);
        return CPathProgressDlg::KeepGoing();
    }
    int asked = 0;
};

// T1 and T2, 2000 random holes each over a square of 100 inches.
void AddTwoRandomSets(CPcb& pcb, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> c(0, 100000);
    std::vector<test::BoardSet> sets(2);
    for (int k = 0; k < 2; ++k) {
        sets[k].tool = k + 1;
        for (int i = 0; i < 2000; ++i) sets[k].holes.push_back({c(random), c(random)});
    }
    AddBoard(pcb, sets);
}

TEST(OptimizePath, StopKeepsTheBestOrderFoundAndLeavesTheLaterSetsAsTheyWere) {
    CPcb pcb;
    AddTwoRandomSets(pcb, 3);
    pcb.GetTail()->SelectHole(pcb.GetTail()->GetHead(), true);
    auto holesOf = [](const CHoleSet* s) {
        std::vector<const CHole*> holes(s->begin(), s->end());
        return holes;
    };
    const std::vector<const CHole*> first = holesOf(pcb.GetHead()), second = holesOf(pcb.GetTail());
    const int firstLength = pcb.GetHead()->PathLength();

    CStoppingDlg dlg;
    OptimizeDrillPaths(pcb, dlg);
    EXPECT_TRUE(dlg.Stopped());
    EXPECT_GE(dlg.asked, 1);
    std::vector<const CHole*> now = holesOf(pcb.GetHead());
    EXPECT_NE(now, first);
    EXPECT_LT(pcb.GetHead()->PathLength(), firstLength);
    std::sort(now.begin(), now.end());
    std::vector<const CHole*> was = first;
    std::sort(was.begin(), was.end());
    EXPECT_EQ(now, was);  // the same hole objects, none lost, none added
    EXPECT_EQ(holesOf(pcb.GetTail()), second);
    EXPECT_FALSE(pcb.AnySelected());
}

TEST(OptimizePath, NoSetComesOutLongerThanTheSuboptimisationMakesIt) {
    // A connector row, 10 x 10 times as a panel lays it out, where nearest first is as short
    // as a path gets; and a scattered set beside it.
    test::BoardSet rows{5, {}}, scattered{6, {}};
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            for (int k = 0; k < 12; ++k)
                rows.holes.push_back({2185 + (k + k / 4) * 197 + i * 4128, 12 + j * 2181});
    std::mt19937 random(4);
    std::uniform_int_distribution<int> c(0, 50000);
    for (int i = 0; i < 1500; ++i) scattered.holes.push_back({c(random), c(random)});
    CPcb optimised, suboptimised;
    AddBoard(optimised, {rows, scattered});
    AddBoard(suboptimised, {rows, scattered});
    for (CHoleSet* s : suboptimised) suboptimised.SuboptimizeSet(s);
    CPathProgressDlg dlg;
    OptimizeDrillPaths(optimised, dlg);
    auto set = suboptimised.begin();
    for (const CHoleSet* s : optimised) {
        SCOPED_TRACE(s->m_tool);
        EXPECT_LE(s->PathLength(), (*set++)->PathLength());
    }
}

TEST(OptimizePath, APanelOfALatticeHeavyRealBoardComesOutATenthShorterThanNearestFirst) {
    const std::filesystem::path boards = test::SharedFolder("boards");
    if (boards.empty()) GTEST_SKIP() << test::MissingShared("boards");
    Program p;
    ASSERT_TRUE(p.Start());
    std::filesystem::copy_file(boards / "grbl_mpcnc_drill.drl", p.Path("board.drl"));
    p.OpenData("board.drl");
    CPcb& board = *p.Doc().m_pPcb;
    ASSERT_FALSE(board.IsEmpty());
    // 10 x 10 copies, 200 mils apart.
    const int stepX = board.m_maxX - board.m_minX + 200, stepY = board.m_maxY - board.m_minY + 200;
    std::vector<test::BoardSet> sets;
    for (const CHoleSet* s : board) {
        test::BoardSet& set = sets.emplace_back();
        set.tool = s->m_tool;
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j)
                for (const CHole* h : *s)
                    set.holes.push_back({h->m_x + i * stepX, h->m_y + j * stepY});
    }
    CPcb optimised, suboptimised;
    AddBoard(optimised, sets);
    AddBoard(suboptimised, sets);
    for (CHoleSet* s : suboptimised) suboptimised.SuboptimizeSet(s);
    CPathProgressDlg dlg;
    OptimizeDrillPaths(optimised, dlg);
    EXPECT_LE(optimised.PathLength() * 10, suboptimised.PathLength() * 9);
}

// A window that remembers where its bar stands.
class CBarWindow : public CHeadlessDialog {
  public:
    using CHeadlessDialog::CHeadlessDialog;
    void SetPos(int id, int pos) override {
        if (id == IDC_PATH_BAR) bar = pos;
        CHeadlessDialog::SetPos(id, pos);
    }
    int bar = 0;
};

// What the display shows: the bar, and the path of the set after, in inches.
struct Shown {
    int bar;
    int after;
};

// A display that shows every change each time the run asks whether to go on, writes it down,
// and presses Stop at call stopAt (0: never).
class CWatchedDlg : public CPathProgressDlg {
  public:
    explicit CWatchedDlg(std::size_t stopAt) : m_stopAt(stopAt), m_window(*this) {
        m_window.Open();
    }
    ~CWatchedDlg() override { Detach(); }
    bool KeepGoing() override {
        shown.push_back(Showing());
        if (++m_calls == m_stopAt) OnCommand(IDC_PATH_STOP, BN_CLICKED);
        return CPathProgressDlg::KeepGoing();
    }
    Shown Showing() {
        Flush();
        return {m_window.bar, std::stoi(m_window.Texts()[4])};
    }
    std::vector<Shown> shown;

  private:
    std::size_t m_stopAt, m_calls = 0;
    CBarWindow m_window;
};

// One set of 20000 holes over a square of 1000 inches.
void AddScatteredSet(CPcb& pcb) {
    std::mt19937 random(8);
    std::uniform_int_distribution<int> c(0, 1000000);
    test::BoardSet set{1, {}};
    for (int i = 0; i < 20000; ++i) set.holes.push_back({c(random), c(random)});
    AddBoard(pcb, {set});
}

TEST(OptimizePath, TheBarMovesWhileTheOnlySetIsWorkedOn) {
    CPcb pcb;
    AddScatteredSet(pcb);
    CWatchedDlg dlg(0);
    OptimizeDrillPaths(pcb, dlg);
    ASSERT_GE(dlg.shown.size(), 50u);
    // Before the set is done, the bar has passed each quarter of the way; it never goes back
    // and ends full.
    const std::vector<Shown> running(dlg.shown.begin(), dlg.shown.end() - 1);
    for (const int quarter : {1, 2, 3})
        EXPECT_TRUE(std::any_of(running.begin(), running.end(), [&](const Shown& s) {
            return s.bar >= quarter * 5000 - 2500 && s.bar < quarter * 5000 + 2500;
        })) << quarter;
    for (std::size_t i = 1; i < dlg.shown.size(); ++i)
        EXPECT_GE(dlg.shown[i].bar, dlg.shown[i - 1].bar);
    EXPECT_EQ(dlg.Showing().bar, 20000);
}

TEST(OptimizePath, TheLengthShownAfterIsWhatAStopKeepsAndNeverGrows) {
    CPcb pcb;
    AddScatteredSet(pcb);
    CWatchedDlg whole(0);
    OptimizeDrillPaths(pcb, whole);
    const int final = whole.Showing().after;
    EXPECT_EQ(final, pcb.GetHead()->PathLength() / 1000);
    for (std::size_t i = 0; i < whole.shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(whole.shown[i].after, final);
        if (i > 0) {
            EXPECT_LE(whole.shown[i].after, whole.shown[i - 1].after);
        }
    }
    EXPECT_EQ(whole.shown.back().after, final);
    // Stopped at a call while the path is searched or kicked, the set keeps an order as long
    // as the display showed at that call.
    const std::size_t calls = whole.shown.size();
    for (const std::size_t at : {calls / 3, calls / 2, calls * 3 / 4, calls - 2}) {
        SCOPED_TRACE(at);
        CPcb stopped;
        AddScatteredSet(stopped);
        CWatchedDlg dlg(at);
        OptimizeDrillPaths(stopped, dlg);
        ASSERT_EQ(dlg.shown.size(), at + 1);  // and once more as the set is done
        EXPECT_EQ(dlg.Showing().after, dlg.shown[at - 1].after);
        EXPECT_EQ(dlg.Showing().after, stopped.GetHead()->PathLength() / 1000);
    }
}

TEST(OptimizePath, TheSummaryGivesEverySetBeforeAndAfterAndSaysWhetherItWasStopped) {
    CPcb pcb;
    AddBoard(pcb,
             {{1, {{3000, 0}, {1000, 0}, {2000, 0}}}, {2, {{0, 5000}, {0, 1000}}, 0}, {3, {}}});
    CPathProgressDlg whole;
    const PathSummary done = OptimizeDrillPaths(pcb, whole);
    EXPECT_FALSE(done.stopped);
    ASSERT_EQ(done.sets.size(), 3u);
    EXPECT_EQ(done.sets[0].tool, 1);
    EXPECT_EQ(done.sets[0].before, 6000);  // the path starts at the first hole
    EXPECT_EQ(done.sets[0].after, 3000);
    EXPECT_EQ(done.sets[1].before, 9000);
    EXPECT_EQ(done.sets[1].after, 5000);
    EXPECT_EQ(done.sets[2].before, 0);
    EXPECT_EQ(done.sets[2].after, 0);
    EXPECT_EQ(done.Before(), 15000);
    EXPECT_EQ(done.After(), pcb.PathLength());

    // Stopped in the first set: it keeps what was found, the second is left as it was.
    CPcb big;
    AddTwoRandomSets(big, 5);
    const int second = big.GetTail()->PathLength();
    CStoppingDlg dlg;
    const PathSummary stopped = OptimizeDrillPaths(big, dlg);
    EXPECT_TRUE(stopped.stopped);
    ASSERT_EQ(stopped.sets.size(), 2u);
    EXPECT_LT(stopped.sets[0].after, stopped.sets[0].before);
    EXPECT_EQ(stopped.sets[0].after, big.GetHead()->PathLength());
    EXPECT_EQ(stopped.sets[1].before, second);
    EXPECT_EQ(stopped.sets[1].after, second);

    // The summary says so, with the board's share saved.
    Program p;
    ASSERT_TRUE(p.Start());
    std::string note, board;
    p.Host().QueueDialog(IDD_PATH_SUMMARY, [&](CHeadlessDialog& d) {
        note = d.GetItemText(IDC_PATH_SUM_NOTE);
        board = d.GetItemText(IDC_PATH_SUM_SHORTER);
        d.Click(IDOK_ID);
    });
    CPathSummaryDlg(stopped).DoModal();
    EXPECT_EQ(note, "Optimalizace byla zastavena.");
    EXPECT_EQ(board, ShorterText(stopped.Before(), stopped.After()));
    EXPECT_NE(board, "0.0 %");
}

TEST(PathSummary, WritesTheLengthsInTheInformationDialogsUnitsAndTheShareSaved) {
    struct Case {
        SetPathChange set;
        bool imperial;
        const char* line;
        const char* shorter;
    } cases[] = {
        {{1, 6000, 3000}, true, " T1\t      6\t      3\t 50.0 %", "50.0 %"},
        {{1, 6000, 3000}, false, " T1\t    15\t      7\t 50.0 %", "50.0 %"},
        // Whole inches and centimetres are cut, not rounded; the share is of the exact lengths.
        {{12, 1999, 1001}, true, " T12\t      1\t      1\t 49.9 %", "49.9 %"},
        {{3, 12000, 11000}, true, " T3\t    12\t    11\t   8.3 %", "8.3 %"},
        {{4, 1000, 1000}, true, " T4\t      1\t      1\t   0.0 %", "0.0 %"},
        // A set without a path has nothing to lose.
        {{5, 0, 0}, true, " T5\t      0\t      0\t   0.0 %", "0.0 %"},
        // A set that would come out longer says so.
        {{6, 1000, 1100}, true, " T6\t      1\t      1\t -10.0 %", "-10.0 %"},
        // A path of a million inches still keeps a blank before it.
        {{7, 1234567000000LL, 617283500000LL},
         true,
         " T7\t 1234567000\t 617283500\t 50.0 %",
         "50.0 %"},
        {{8, 100000, 0}, true, " T8\t  100\t      0\t 100.0 %", "100.0 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set.tool);
        EXPECT_EQ(PathSummaryLine(c.set, c.imperial), c.line);
        EXPECT_EQ(ShorterText(c.set.before, c.set.after), c.shorter);
    }
}

TEST(OptimizePath, TheCloseBoxStopsAsStopDoes) {
    CPathProgressDlg dlg;
    EXPECT_TRUE(dlg.KeepGoing());
    dlg.OnCancel();
    EXPECT_FALSE(dlg.KeepGoing());
}

}  // namespace
}  // namespace tebo
