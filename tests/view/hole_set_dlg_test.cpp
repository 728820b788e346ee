/*
 * Drives the hole set dialog from its command to the board it changes. The fixture builds a board
 * and a drill table, updates the views and then notes the count of whole invalidations, so later
 * repaints are measured from that point. Run queues a script for the dialog before issuing the
 * command, because the script is played while the command runs. Tests compare texts, visibility
 * flags, colours and repaint counts, and several also check that display changes leave the
 * document unmodified.
 */
#include "view/hole_set_dlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/drill_set.h"
#include "model/settings.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"
#include "view/color_picker.h"
#include "view_test_util.h"

namespace tebo {
namespace {

using test::RasterSurface;
using test::ViewProgram;

// The program with a board of three sets: T7 (d = 800, two holes, one selected), T3 (a
// diameter, no holes) and T12 (not in the drill table, three holes, one selected), coloured
// and sized from the drill table.
class HoleSetDialog : public ::testing::Test {
  protected:
    // The drill table is filled before ApplyDrillTable, which takes the sets' colours and radii
    // from it. T12 has no entry there, so its diameter is listed as ?. The repaint count is read
    // last so that invalidations caused by the setup are not charged to a test.
    void SetUp() override {
        ASSERT_TRUE(p.Started());
        CPcb& board = p.Board();
        auto* t7 = new CHoleSet(7);
        t7->AddTail(new CHole(300, 400));
        t7->AddTail(new CHole(-120, 1000));
        auto* t3 = new CHoleSet(3);
        auto* t12 = new CHoleSet(12);
        // Gives (5000, 6000), (5100, 6100) and (5200, 6200), hence the extents 5000 to 5200 and
        // 6000 to 6200 expected for T12.
        for (int i = 0; i < 3; ++i) t12->AddTail(new CHole(5000 + 100 * i, 6000 + 100 * i));
        board.AddTail(t7);
        board.AddTail(t3);
        board.AddTail(t12);
        t7->SelectHole(t7->GetHead(), true);
        t12->SelectHole(t12->GetTail(), true);
        p.Doc().m_pDrills->AddTail(new CDrill(7, 800));
        p.Doc().m_pDrills->AddTail(new CDrill(3, 2756));
        p.Doc().ApplyDrillTable();
        board.UpdateBounds();
        p.Doc().UpdateAllViews(nullptr);
        m_repaintsBefore = p.Window().WholeInvalidations();
    }

    // Runs the command with the operator's actions inside the dialog, which then closes.
    void Run(std::function<void(CHeadlessDialog&)> actions) {
        // A failed ASSERT inside actions returns from that lambda alone, so the IDOK click still
        // closes the dialog.
        p.Host().QueueDialog(IDD_HOLE_SETS, [actions](CHeadlessDialog& d) {
            actions(d);
            d.Click(IDOK);
        });
        p.App().DoCommand(ID_SETS_DISPLAY);
    }
    std::vector<std::string> Lines(const CHeadlessDialog& d) {
        std::vector<std::string> lines;
        for (int i = 0; i < d.GetCount(IDC_SETS_LIST); ++i)
            lines.push_back(d.GetLBText(IDC_SETS_LIST, i));
        return lines;
    }
    std::vector<std::string> Extents(const CHeadlessDialog& d) {
        return {d.GetItemText(IDC_SETS_MIN_X), d.GetItemText(IDC_SETS_MIN_Y),
                d.GetItemText(IDC_SETS_MAX_X), d.GetItemText(IDC_SETS_MAX_Y)};
    }
    // Indexes follow the order of insertion: 0 is T7, 1 is T3 and 2 is T12.
    CHoleSet* Set(int i) { return p.Board().FindIndex(static_cast<std::size_t>(i)); }
    std::vector<int> Visible() {
        std::vector<int> v;
        for (const CHoleSet* s : p.Board()) v.push_back(s->m_visible);
        return v;
    }
    // Whole repaints of the view since the board was set up.
    int Repaints() { return p.Window().WholeInvalidations() - m_repaintsBefore; }
    // Visibility and colour are display state: changing them must neither mark the data as
    // modified nor leave a board for undo.
    bool Unchanged() {
        return !p.Doc().IsModified() && p.Doc().m_dataModified == 0 &&
               p.Doc().m_pUndoPcb->IsEmpty();
    }

    ViewProgram p;
    int m_repaintsBefore = 0;
};

// T3's 2756 tenths of a mil are cut to 275, not rounded to 276. Moving through the list changes
// the caption and extents but repaints nothing.
TEST_F(HoleSetDialog, ListsEverySetAndOpensOnTheFirstWithItsCaptionBoxAndExtents) {
    // Guards against the dialog not opening at all, in which case the expectations in the script
    // would be skipped and the test would pass.
    bool ran = false;
    Run([&](CHeadlessDialog& d) {
        ran = true;
        // T7, d = 800, 2 holes: three blanks and 80, a blank, ten blanks and 2.
        EXPECT_EQ(Lines(d),
                  (std::vector<std::string>{" T7\t   80           2", " T3\t 275           0",
                                            " T12\t     ?           3"}));
        EXPECT_EQ(d.GetCurSel(IDC_SETS_LIST), 0);
        EXPECT_EQ(d.Caption(), " Sada děr - T7");
        EXPECT_EQ(d.GetCheck(IDC_SETS_SHOW), 1);
        // Taken over (300, 400) and (-120, 1000). The negative -120 fills nine characters, the
        // same width as a lone 0.
        EXPECT_EQ(Extents(d),
                  (std::vector<std::string>{"     -120", "    400", "    300", "  1000"}));
        ASSERT_TRUE(d.Select(IDC_SETS_LIST, 2));
        EXPECT_EQ(d.Caption(), " Sada děr - T12");
        EXPECT_EQ(Extents(d), (std::vector<std::string>{"  5000", "  6000", "  5200", "  6200"}));
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(Repaints(), 0);
}

TEST_F(HoleSetDialog, ASetWithoutHolesShowsZeroExtents) {
    std::vector<std::string> extents;
    std::string caption;
    Run([&](CHeadlessDialog& d) {
        d.Select(IDC_SETS_LIST, 1);
        extents = Extents(d);
        caption = d.Caption();
    });
    EXPECT_EQ(caption, " Sada děr - T3");
    EXPECT_EQ(extents, std::vector<std::string>(4, "        0"));
}

// What counts is the number of sets, not of holes: removing all three disables the command, and
// one set without holes enables it again.
TEST_F(HoleSetDialog, TheCommandIsOfferedWhileTheBoardHasSetsEvenEmptyOnes) {
    EXPECT_TRUE(p.App().IsCommandEnabled(ID_SETS_DISPLAY));
    p.Board().RemoveAllSets();
    EXPECT_FALSE(p.App().IsCommandEnabled(ID_SETS_DISPLAY));
    p.Board().AddTail(new CHoleSet(5));
    EXPECT_TRUE(p.App().IsCommandEnabled(ID_SETS_DISPLAY));
}

TEST_F(HoleSetDialog, HidingASetWithTheBoxThenShowingAllShowsItAgainAndTicksTheBox) {
    std::vector<int> hidden;
    int check = -1, repaintsHidden = -1;
    Run([&](CHeadlessDialog& d) {
        d.Select(IDC_SETS_LIST, 2);
        ASSERT_TRUE(d.Check(IDC_SETS_SHOW, 0));
        hidden = Visible();
        // Read before the list is clicked again, which ties the one repaint to clearing the box.
        // The final total of 2 then shows that the selections added none.
        repaintsHidden = Repaints();
        // Another set's line ticks the box for it; back on T12 the box is clear.
        d.Select(IDC_SETS_LIST, 0);
        EXPECT_EQ(d.GetCheck(IDC_SETS_SHOW), 1);
        d.Select(IDC_SETS_LIST, 2);
        EXPECT_EQ(d.GetCheck(IDC_SETS_SHOW), 0);
        ASSERT_TRUE(d.Click(IDC_SETS_SHOW_ALL));
        check = d.GetCheck(IDC_SETS_SHOW);
    });
    EXPECT_EQ(hidden, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(repaintsHidden, 1);
    EXPECT_EQ(Visible(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(check, 1);
    EXPECT_EQ(Repaints(), 2);
    EXPECT_TRUE(Unchanged());
}

TEST_F(HoleSetDialog, HideAllLeavesTheBackgroundAloneWhileTheDialogIsOpen) {
    const COLORREF back = AppSettings().m_backColor;
    RasterSurface before(800, 600), hidden(800, 600);
    p.Paint(before);
    // Unless something is drawn beforehand, the later count of 480000 background pixels would
    // prove nothing.
    ASSERT_LT(before.Count(back), 800 * 600);
    // Selected holes are among what shows.
    ASSERT_GT(before.Count(AppSettings().m_selColor), 0);
    int check = -1;
    Run([&](CHeadlessDialog& d) {
        ASSERT_TRUE(d.Click(IDC_SETS_HIDE_ALL));
        check = d.GetCheck(IDC_SETS_SHOW);
        // Painted inside the script, so the surface holds the board as it looks before IDOK closes
        // the dialog.
        p.Paint(hidden);
    });
    EXPECT_EQ(hidden.Count(back), 800 * 600);
    EXPECT_EQ(Visible(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(check, 0);
    EXPECT_EQ(Repaints(), 1);
    EXPECT_TRUE(Unchanged());
}

TEST_F(HoleSetDialog, BarvaTakesThePickersColourOnlyOnOKWithADifferentColour) {
    const COLORREF hole = AppSettings().m_holeColor;
    ASSERT_EQ(Set(0)->m_color, hole);
    ASSERT_EQ(hole, PaletteColor(0, 3));  // the palette's blue
    // The clicks are pressed in order and close ends the picker. The third case picks red and then
    // the starting blue again, so OK meets an unchanged colour and no repaint is due.
    struct Case {
        std::vector<int> clicks;
        int close;
        COLORREF color;
        int repaints;
    } cases[] = {
        {{IDC_COLOR_PALETTE + 1}, IDOK, RGB(255, 0, 0), 1},
        {{IDC_COLOR_PALETTE + 1}, IDCANCEL, hole, 0},
        {{IDC_COLOR_PALETTE + 1, IDC_COLOR_PALETTE + 3}, IDOK, hole, 0},
        {{}, IDOK, hole, 0},
    };
    for (const Case& c : cases) {
        // The first case leaves the set red, so the colour is put back; otherwise the next picker
        // would open on red and the check of offered would fail.
        Set(0)->m_color = hole;
        const int before = Repaints();
        COLORREF offered = 0;
        Run([&](CHeadlessDialog& d) {
            // The picker opens from within the click on IDC_SETS_COLOR, so its script has to be
            // queued first.
            p.Host().QueueDialog(IDD_COLOR_PICKER, [&](CHeadlessDialog& picker) {
                offered = picker.GetItemColor(IDC_COLOR_PREVIEW);
                for (int id : c.clicks) picker.Click(id);
                picker.Click(c.close);
            });
            ASSERT_TRUE(d.Click(IDC_SETS_COLOR));
        });
        EXPECT_EQ(offered, hole);
        EXPECT_EQ(Set(0)->m_color, c.color) << c.clicks.size() << " " << c.close;
        EXPECT_EQ(Repaints() - before, c.repaints) << c.clicks.size() << " " << c.close;
        // T12 carries the selection colour from the setup, and colouring T7 must not touch it.
        EXPECT_EQ(Set(2)->m_color, AppSettings().m_selColor);
    }
    EXPECT_TRUE(Unchanged());
}

TEST_F(HoleSetDialog, BarvaColoursTheSetOfTheSelectedLine) {
    Run([&](CHeadlessDialog& d) {
        // Leaving the first line tells a button that follows the selection from one that always
        // colours set 0.
        d.Select(IDC_SETS_LIST, 2);
        p.Host().QueueDialog(IDD_COLOR_PICKER, [](CHeadlessDialog& picker) {
            picker.Click(IDC_COLOR_PALETTE + 10);
            picker.Click(IDOK);
        });
        d.Click(IDC_SETS_COLOR);
    });
    EXPECT_EQ(Set(0)->m_color, AppSettings().m_holeColor);
    EXPECT_EQ(Set(2)->m_color, RGB(0, 128, 0));
}

TEST_F(HoleSetDialog, StandardColoursGiveEverySetItsColourAndRadiusFromTheDrillTable) {
    std::vector<std::pair<COLORREF, int>> standard;
    for (const CHoleSet* s : p.Board()) standard.push_back({s->m_color, s->m_radius});
    // After SetUp the sets already hold the standard values, so they are spoiled first; otherwise
    // the comparison would succeed even if the button did nothing.
    for (CHoleSet* s : p.Board()) {
        s->m_color = RGB(1, 2, 3);
        s->m_radius = 7;
    }
    Run([&](CHeadlessDialog& d) { ASSERT_TRUE(d.Click(IDC_SETS_STANDARD)); });
    std::vector<std::pair<COLORREF, int>> after;
    for (const CHoleSet* s : p.Board()) after.push_back({s->m_color, s->m_radius});
    EXPECT_EQ(after, standard);
    // One repaint covers the three sets together.
    EXPECT_EQ(Repaints(), 1);
    EXPECT_TRUE(Unchanged());
}

}  // namespace
}  // namespace tebo
