// The duplicate check as the operator runs it: its parameter dialog, what it finds and
// deletes, the beeps, what it paints as it goes, the progress display that becomes the
// summary, and boards against the plain loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "model/board_painter.h"
#include "model/pcb.h"
#include "model/settings.h"
#include "operations/edit_test_util.h"
#include "operations/plain_loops.h"
#include "platform/format.h"
#include "resources/resource_ids.h"
#include "support/program.h"
#include "support/shared_data.h"

namespace tebo {
namespace {

using test::AddBoard;
using test::BoardSet;
using test::Message;
using test::Program;
using test::Text;

// Drives the duplicate command through the whole program with scripted dialogs and checks the
// board text, transcript, messages and paints. The fixture starts the program and clears the
// transcript, so a test sees only its own lines. Run queues the answers to both dialogs before it
// issues the command, because they are needed while the command is running. Tests that cancel or
// retype queue their own answers, and ExpectPlainScan uses Run to compare larger boards with the
// plain loop. A star in the board text marks a selected hole, which is how a found one shows.
class Duplicates : public ::testing::Test {
  public:
    void SetUp() override {
        ASSERT_TRUE(p.Start());
        p.Host().ClearTranscript();
    }
    // Asks the document at each call, so after OpenData it gives the board the document holds by
    // then.
    CPcb& Pcb() { return *p.Doc().m_pPcb; }
    // Runs the check with D typed and the remove box as given, and closes the summary.
    void Run(const std::string& d, bool remove) {
        p.Host().QueueDialog(IDD_DUPLICATES, [=](CHeadlessDialog& dlg) {
            dlg.Set(IDC_DUP_DISTANCE, d);
            // The box starts unchecked at every run, so false needs no action.
            if (remove) dlg.Check(IDC_DUP_REMOVE, 1);
            dlg.Click(IDOK_ID);
        });
        p.Host().QueueDialog(IDD_DUPLICATES_PROGRESS, [this](CHeadlessDialog& dlg) {
            // The description is taken before the click, because the click closes the dialog.
            summary = dlg.Describe();
            dlg.Click(IDOK_ID);
        });
        // A failed ASSERT leaves only this method; the calling test goes on with its next line.
        ASSERT_TRUE(p.App().DoCommand(ID_EDIT_DUPLICATES));
        ASSERT_FALSE(p.Host().HadError());
    }
    std::size_t Count(const std::string& line) {
        const auto& t = p.Host().Transcript();
        return static_cast<std::size_t>(std::count(t.begin(), t.end(), line));
    }
    // The three quoted texts after the prefix are the holes in all, the holes checked and the
    // duplicates found. The result is empty if no such line was written, which then fails the
    // comparison in the test.
    std::string EndProgress() {
        for (const std::string& l : p.Host().Transcript())
            if (l.rfind("end progress 168", 0) == 0) return l;
        return "";
    }
    Program p;
    std::vector<std::string> summary;
};

// The distance is text because it is typed into the dialog, which lets a case reach 4294967295.
// The number found is also the number of beeps expected.
struct FindCase {
    const char* name;
    std::vector<BoardSet> board;
    const char* d;
    bool remove;
    const char* after;
    int found;
    friend void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }
};

class Finds : public Duplicates, public ::testing::WithParamInterface<FindCase> {};

TEST_P(Finds, MarksOrDeletesWhatAnEarlierKeptHoleReaches) {
    const FindCase& c = GetParam();
    AddBoard(Pcb(), c.board);
    // A mark from before goes, unless the check finds the hole.
    Pcb().GetHead()->SelectHole(Pcb().GetHead()->GetHead(), true);
    // Counted before the run, because removing shrinks the board:
    // RemovingLeavesAnEmptySetOnTheBoard reports 5 holes although 3 remain.
    std::size_t total = 0;
    for (const CHoleSet* s : Pcb()) total += s->GetCount();
    Run(c.d, c.remove);
    EXPECT_EQ(Text(Pcb()), c.after);
    EXPECT_EQ(Count("beep"), static_cast<std::size_t>(c.found));
    // The total stands twice, since found holes count as checked too.
    EXPECT_EQ(EndProgress(), "end progress 168 \"" + std::to_string(total) + "\" \"" +
                                 std::to_string(total) + "\" \"" + std::to_string(c.found) + "\"");
}

// The check treats all sets as one list in board order. In the first case the second (0,0) is
// found by a hole of its own set, and (5,5) of T2 by the one in T1, while (5,6) is one unit away
// and stays at distance 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Finds,
    ::testing::Values(
        FindCase{"ZeroFindsTheSameSpotInAnySet",
                 {{1, {{0, 0}, {5, 5}, {0, 0}}}, {2, {{5, 5}, {5, 6}}}},
                 "0",
                 false,
                 "T1 (0,0) (5,5) (0,0)* | T2 (5,5)* (5,6)",
                 2},
        FindCase{"ThreeFourFiveAtFive", {{1, {{0, 0}, {3, 4}}}}, "5", false, "T1 (0,0) (3,4)*", 1},
        FindCase{"ThreeFourFiveAtFour", {{1, {{0, 0}, {3, 4}}}}, "4", false, "T1 (0,0) (3,4)", 0},
        // Whatever the tools, the hole of the set that stands earlier stays.
        FindCase{"EarlierSetStays",
                 {{9, {{100, 100}}}, {1, {{100, 100}}}},
                 "0",
                 false,
                 "T9 (100,100) | T1 (100,100)*",
                 1},
        FindCase{"ChainFindsOnlyTheMiddle",
                 {{1, {{0, 0}, {10, 0}, {20, 0}}}},
                 "10",
                 false,
                 "T1 (0,0) (10,0)* (20,0)",
                 1},
        FindCase{"RemovingLeavesAnEmptySetOnTheBoard",
                 {{1, {{0, 0}, {70, 70}}}, {2, {{1, 1}, {71, 69}}}, {3, {{500, 0}}}},
                 "2",
                 true,
                 "T1 (0,0) (70,70) | T2 | T3 (500,0)",
                 2},
        FindCase{"TheLargestDistanceReachesEveryHole",
                 {{1, {{-2147483647 - 1, 0}, {2147483647, 0}}}, {2, {{0, 2147483647}}}},
                 "4294967295",
                 false,
                 "T1 (-2147483648,0) (2147483647,0)* | T2 (0,2147483647)*",
                 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Duplicates, ShowsProgressThenTheSummaryWithItsOkButton) {
    AddBoard(Pcb(), {{1, {{0, 0}, {1, 1}, {50, 50}}}});
    Run("3", false);
    const auto& t = p.Host().Transcript();
    // The number 168 appears twice: first as a progress display while the check runs, then as a
    // dialog that waits for OK. The one beep is for (1, 1), as 1² + 1² = 2 is within 3² = 9.
    EXPECT_EQ(t,
              (std::vector<std::string>{"dialog 167 \" Kontrola a mazání duplicit \"",
                                        "end dialog 167 OK", "progress 168 \" Hledání duplicit\"",
                                        "beep", "end progress 168 \"3\" \"3\" \"1\"",
                                        "dialog 168 \" Hledání duplicit\"", "end dialog 168 OK"}));
    // By now the bar has reached 3 of 3 and is hidden, and the OK button has the focus.
    EXPECT_EQ(summary, (std::vector<std::string>{
                           "  control -1 static \"Celkový počet děr v souboru\"",
                           "  control 1130 static \"3\"",
                           "  control -1 static \"Počet zkontrolovaných děr\"",
                           "  control 1131 static \"3\"",
                           "  control -1 static \"Počet nalezených duplicit\"",
                           "  control 1132 static \"1\"",
                           "  control 1133 progress \"\" range 0 3 pos 3 hidden",
                           "  control 1 defbutton \"OK\"",
                           "  focus 1",
                       }));
}

TEST_F(Duplicates, CancelKeepsTheHolesButNotTheirSelection) {
    AddBoard(Pcb(), {{1, {{0, 0}, {0, 0}}}});
    // The tail lies on the head, so a check that ran in spite of Cancel would leave this star in
    // place. The text without stars therefore shows both that the old mark went and that nothing
    // was searched.
    Pcb().GetHead()->SelectHole(Pcb().GetHead()->GetTail(), true);
    p.Host().QueueDialog(IDD_DUPLICATES, [](CHeadlessDialog& dlg) { dlg.Click(IDCANCEL_ID); });
    ASSERT_TRUE(p.App().DoCommand(ID_EDIT_DUPLICATES));
    EXPECT_EQ(Text(Pcb()), "T1 (0,0) (0,0)");
    EXPECT_EQ(p.Host().Transcript(),
              (std::vector<std::string>{"dialog 167 \" Kontrola a mazání duplicit \"",
                                        "end dialog 167 Cancel"}));
}

TEST_F(Duplicates, StartsAtZeroEveryTimeAndRefusesAnEmptyDistance) {
    AddBoard(Pcb(), {{1, {{0, 0}, {0, 0}, {3, 0}}}});
    std::vector<std::string> first, second;
    // Both passes do the same, and the second must again show 0 and an unchecked box although the
    // first ended with 5 and a checked one.
    for (auto* seen : {&first, &second}) {
        p.Host().QueueDialog(IDD_DUPLICATES, [seen](CHeadlessDialog& dlg) {
            *seen = dlg.Describe();
            dlg.Check(IDC_DUP_REMOVE, 1);
            dlg.Set(IDC_DUP_DISTANCE, "");
            dlg.Click(IDOK_ID);  // refused: the dialog stays
            dlg.Set(IDC_DUP_DISTANCE, "5");
            dlg.Click(IDOK_ID);
        });
        p.Host().QueueDialog(IDD_DUPLICATES_PROGRESS, [](CHeadlessDialog& dlg) { dlg.Click(1); });
        ASSERT_TRUE(p.App().DoCommand(ID_EDIT_DUPLICATES));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(std::find(first.begin(), first.end(), "  control 1129 edit \"0\""), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(),
                        "  control 1128 check \"  Odstranit nalezené duplicity\" unchecked"),
              first.end());
    // One refused OK in each pass gives one message each.
    EXPECT_EQ(p.Messages(), (std::vector<std::string>{
                                Message("exclamation", "OK", "Zadejte kladné celé číslo.", "OK"),
                                Message("exclamation", "OK", "Zadejte kladné celé číslo.", "OK")}));
    // The first pass removes the second (0,0) and also (3,0), which is 3 away and within 5. The
    // box checked before the refused OK thus still counted at the accepted one. The second pass
    // finds a single hole and leaves it.
    EXPECT_EQ(Text(Pcb()), "T1 (0,0)");
}

// Writes down every paint at once, with whether the hole painted is still on the board.
class RecordingPainter : public IBoardPainter {
  public:
    // Keeps a reference, so the board must outlive the painter.
    explicit RecordingPainter(const CPcb& pcb) : m_pcb(pcb) {}
    void PaintHole(const CHole& h, int radius, COLORREF color) override {
        // Compares addresses and not coordinates, so another hole on the same spot does not pass
        // for the painted one. The painted hole must still exist during the call even if it has
        // left the board, as its coordinates go into the log.
        bool onBoard = false;
        for (const CHoleSet* s : m_pcb)
            for (const CHole* other : *s) onBoard |= other == &h;
        log.push_back(Format("hole (%d,%d) r%d #%06x%s", h.m_x, h.m_y, radius,
                             static_cast<unsigned>(color), onBoard ? "" : " gone"));
    }
    void PaintBoard(const CPcb& pcb) override {
        // Counted at the moment of painting, so the log shows whether the old selection was
        // already cleared when the board was drawn.
        std::size_t selected = 0;
        for (const CHoleSet* s : pcb)
            for (const CHole* h : *s) selected += h->IsSelected();
        log.push_back(Format("board, %zu selected", selected));
    }
    std::vector<std::string> log;

  private:
    const CPcb& m_pcb;
};

struct PaintCase {
    const char* name;
    const char* d;  // nullptr: the parameter dialog is cancelled
    bool remove;
    std::vector<std::string> painted;  // #sel and #back stand for the two colours
    friend void PrintTo(const PaintCase& c, std::ostream* os) { *os << c.name; }
};

class Paints : public Duplicates, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(Paints, FoundHolesAtOnceAndRemovedOnesInTheBackground) {
    const PaintCase& c = GetParam();
    // The destructor puts the settings back on every way out, also when a fatal assertion returns
    // early.
    struct Restore {
        CSettings saved = AppSettings();
        ~Restore() { AppSettings() = saved; }
    } restore;
    AppSettings().m_selColor = RGB(1, 2, 3);
    AppSettings().m_backColor = RGB(4, 5, 6);
    AddBoard(Pcb(), {{1, {{0, 0}, {3, 4}, {500, 500}}}, {2, {{1, 1}, {500, 503}, {900, 900}}}});
    // The sets get different radii so that the log shows whose radius is used: (1,1) is found from
    // a hole of the first set but must be painted with the 25 of its own.
    Pcb().GetHead()->m_radius = 10;
    Pcb().GetTail()->m_radius = 25;
    // Nothing reaches (900, 900), so this mark has to be gone by the first paint; hence each case
    // starts with a board of 0 selected.
    Pcb().GetTail()->SelectHole(Pcb().GetTail()->GetTail(), true);
    RecordingPainter painter(Pcb());
    // Installed after the board is filled, so the log starts with the command. It is declared
    // after the painter and is therefore destroyed before it.
    CBoardPainterInstall install(painter);
    if (c.d) {
        Run(c.d, c.remove);
    } else {
        p.Host().QueueDialog(IDD_DUPLICATES, [](CHeadlessDialog& dlg) { dlg.Click(IDCANCEL_ID); });
        ASSERT_TRUE(p.App().DoCommand(ID_EDIT_DUPLICATES));
    }
    std::vector<std::string> expected;
    for (std::string line : c.painted) {
        // A COLORREF holds red in its lowest byte, so RGB(1, 2, 3) is 0x030201 and is logged as
        // #030201.
        for (auto [name, color] : {std::pair{"#sel", "#030201"}, std::pair{"#back", "#060504"}})
            if (auto at = line.find(name); at != std::string::npos)
                line.replace(at, std::string(name).size(), color);
        expected.push_back(line);
    }
    // With removal, a found hole turns to the background when the scan comes to it, not when it is
    // found: (1,1) keeps the selection colour while (500,500) finds (500,503). No expected line
    // ends in gone, so each hole is painted before it leaves the board.
    EXPECT_EQ(painter.log, expected);
}

// From (0, 0), (3, 4) of its own set and (1, 1) of the next are within 5, in scan order; from
// (500, 500), (500, 503) of the next set. The board is painted first with no hole selected.
INSTANTIATE_TEST_SUITE_P(
    Cases, Paints,
    ::testing::Values(PaintCase{"Marking",
                                "5",
                                false,
                                {"board, 0 selected", "hole (3,4) r10 #sel", "hole (1,1) r25 #sel",
                                 "hole (500,503) r25 #sel"}},
                      PaintCase{"Removing",
                                "5",
                                true,
                                {"board, 0 selected", "hole (3,4) r10 #sel", "hole (1,1) r25 #sel",
                                 "hole (3,4) r10 #back", "hole (500,503) r25 #sel",
                                 "hole (1,1) r25 #back", "hole (500,503) r25 #back"}},
                      PaintCase{"Cancelled", nullptr, false, {"board, 0 selected"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Boards in scan order against the plain loop: what is marked is exactly what it finds.
void ExpectPlainScan(Duplicates& test, const std::string& d) {
    CPcb& pcb = test.Pcb();
    // Gathered in board order before the run. The marks are read in the same order afterwards, so
    // index i means the same hole in both lists; this needs a run that removes nothing.
    std::vector<CPoint> points;
    for (const CHoleSet* s : pcb)
        for (const CHole* h : *s) points.push_back({h->m_x, h->m_y});
    const std::vector<std::uint32_t> plain =
        test::PlainScan(points, static_cast<std::uint32_t>(std::stoul(d)));
    test.Run(d, false);
    std::vector<bool> marked;
    for (const CHoleSet* s : pcb)
        for (const CHole* h : *s) marked.push_back(h->IsSelected());
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(marked.size(), plain.size());
    std::size_t found = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(marked[i], plain[i] != test::kPlainKept) << "hole " << i << " at D " << d;
        found += marked[i];
    }
    EXPECT_EQ(test.Count("beep"), found);
    // Without this the beeps of one distance would be counted again at the next. The marks need no
    // such step, as the command clears the selection itself.
    test.p.Host().ClearTranscript();
}

TEST_F(Duplicates, CrowdedBoardIsThePlainLoopsResult) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> spot(0, 400), offset(-15, 15);
    std::vector<BoardSet> board;
    for (int t = 1; t <= 3; ++t) {
        BoardSet s{t, {}};
        // Dividing and multiplying by 40 rounds down to a grid line, so 87 gives 80. Only x is
        // then shifted, by up to 15 either way, which makes short rows of crowded holes. Holes of
        // one row are at most 30 apart and neighbouring rows at least 40 - 30 = 10, so distance 7
        // stays within a row, 30 covers all of it and 100 spans several.
        for (int i = 0; i < 400; ++i)
            s.holes.push_back({spot(random) / 40 * 40 + offset(random), spot(random) / 40 * 40});
        board.push_back(s);
    }
    AddBoard(Pcb(), board);
    for (const char* d : {"0", "7", "30", "100"}) ExpectPlainScan(*this, d);
}

TEST_F(Duplicates, RealBoardIsThePlainLoopsResult) {
    const std::filesystem::path boards = test::SharedFolder("boards");
    // A missing shared folder skips the test and does not fail it.
    if (boards.empty()) GTEST_SKIP() << test::MissingShared("boards");
    const std::filesystem::path file = boards / "ekf2_drill0.drl";
    // The program opens a copy, so the shared file is not touched.
    std::filesystem::copy_file(file, p.Path("board.drl"));
    p.OpenData("board.drl");
    // On an empty board the comparison would pass without having compared a hole.
    ASSERT_FALSE(Pcb().IsEmpty());
    for (const char* d : {"0", "50", "150"}) ExpectPlainScan(*this, d);
}

}  // namespace
}  // namespace tebo
