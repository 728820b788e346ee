// What the commands' enabling depends on, as the operator changes it: the board's count of
// selected holes through band selections and edit commands, and the requests that make the
// menus and toolbar ask again (after a command, an update of the views, a closed dialog, sheet or
// message), with none while nothing happens.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "app/settings_sheet.h"
#include "document/tebo_doc.h"
#include "model/drill_set.h"
#include "model/settings.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"
#include "view/tebo_view.h"
#include "view_test_util.h"

namespace tebo {
namespace {

using test::ViewProgram;
using test::ViewSet;

std::size_t Walk(const CPcb& pcb) {
    std::size_t n = 0;
    for (const CHoleSet* s : pcb)
        for (const CHole* h : *s) n += h->IsSelected();
    return n;
}

class CommandState : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(p.Started());
        std::mt19937 random(3);
        std::uniform_int_distribution<int> coordinate(0, 20000);
        // Enough holes for the view's grid, so that bands select through it too.
        std::vector<ViewSet> sets;
        for (int t = 0; t < 3; ++t) {
            ViewSet s{RGB(0, 0, 255), 100, {}};
            for (int i = 0; i < 3000; ++i)
                s.holes.push_back({coordinate(random), coordinate(random)});
            sets.push_back(s);
        }
        p.SetBoard(sets);
        p.Doc().m_pDrills->AddTail(new CDrill(1, 20));
        test::RasterSurface surface(800, 600);
        p.Paint(surface);  // builds the grid
    }

    // A band from one client pixel to another.
    void Band(CPoint from, CPoint to) {
        p.View().OnLButtonDown(MK_LBUTTON, from);
        p.View().OnMouseMove(MK_LBUTTON, to);
        p.View().OnLButtonUp(0, to);
    }
    bool Enabled(int id) { return p.App().IsCommandEnabled(id); }
    int Requests() { return p.Host().Frame()->CommandUIRequests(); }

    ViewProgram p;
};

TEST_F(CommandState, TheSelectionCountFollowsBandsAndEditCommands) {
    CPcb& pcb = p.Board();
    const auto check = [&](const char* step) {
        EXPECT_EQ(pcb.SelectedCount(), Walk(pcb)) << step;
        EXPECT_EQ(Enabled(ID_EDIT_CLEAR_SELECTION), Walk(pcb) != 0) << step;
        EXPECT_EQ(Enabled(ID_EDIT_DELETE_SELECTED), Walk(pcb) != 0) << step;
    };
    check("nothing selected");
    Band({100, 100}, {300, 250});
    ASSERT_GT(Walk(pcb), 0u);
    check("band through the grid");
    p.App().DoCommand(ID_EDIT_SORT_X);
    check("sorted");
    p.App().DoCommand(ID_EDIT_SWAP_XY);
    check("swapped (the grid is gone)");
    Band({0, 0}, {400, 300});
    check("band over the lists");
    p.Host().QueueMessageAnswer(IDYES);
    p.App().DoCommand(ID_EDIT_DELETE_SELECTED);
    check("deleted");
    ASSERT_EQ(Walk(pcb), 0u);
    p.App().DoCommand(ID_EDIT_UNDO);
    check("undone");
    Band({200, 200}, {500, 500});
    p.App().DoCommand(ID_EDIT_CLEAR_SELECTION);
    check("cleared");
    ASSERT_EQ(Walk(pcb), 0u);
    Band({200, 200}, {500, 500});
    p.App().DoCommand(ID_EDIT_UNDO);  // back to before the clearing: still nothing selected
    check("clearing undone");
    Band({10, 10}, {700, 500});
    p.Doc().ClearData();
    check("emptied");
}

TEST_F(CommandState, TheMenusAskAgainAfterEachChangeAndNeverOtherwise) {
    int before = Requests();
    EXPECT_EQ(Requests(), before);  // nothing happened, nothing asked

    // a command that runs asks, one that is disabled does not
    EXPECT_TRUE(p.App().DoCommand(ID_ZOOM_IN));
    EXPECT_GT(Requests(), before);
    before = Requests();
    EXPECT_FALSE(p.App().DoCommand(ID_EDIT_UNDO));  // nothing to undo
    EXPECT_EQ(Requests(), before);

    // the document telling its views
    p.Doc().UpdateAllViews(nullptr);
    EXPECT_EQ(Requests(), before + 1);

    // a dialog or a message closing
    before = Requests();
    p.Host().QueueDialog(IDD_ZOOM, [](CHeadlessDialog& d) { d.Click(IDCANCEL_ID); });
    CDialog zoom(IDD_ZOOM);
    zoom.DoModal();
    EXPECT_EQ(Requests(), before + 1);
    AfxMessageBox("?", MB_OK);
    EXPECT_EQ(Requests(), before + 2);
    // a property sheet closing, opened other than through a command
    CProperty sheet(AppSettings());
    p.Host().QueueSheet(IDS_PARAMETERS, [&sheet](CHeadlessSheet&) { sheet.PressCancel(); });
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
    EXPECT_EQ(Requests(), before + 3);
}

}  // namespace
}  // namespace tebo
