// The zoom commands, the zoom dialog and the zoom limit, as the operator uses them.
#include "view/zoom.h"

#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "resources/resource_ids.h"
#include "view/main_frame.h"
#include "view_test_util.h"

namespace tebo {
namespace {

using test::ViewProgram;
using test::ViewSet;

constexpr COLORREF kBlue = RGB(0, 0, 255);

// A board whose padded bounds are wd x hd data units.
std::vector<ViewSet> BoardOfPaddedSize(int wd, int hd) {
    // The bounds run through the hole centres, without the radius, and padding adds 200 on each
    // side. The second hole therefore sits 400 short of the wanted size, and wd and hd must be at
    // least 400 for the result to match.
    return {{kBlue, 250, {{0, 0}, {wd - 400, hd - 400}}}};
}

// Runs the zoom dialog: actions act inside it.
void EnterZoom(ViewProgram& p, std::function<void(CHeadlessDialog&)> actions) {
    // The actions must be queued before the command is sent, because the dialog opens and closes
    // inside DoCommand. When this function returns, the zoom has already been taken over or left
    // alone.
    p.Host().QueueDialog(IDD_ZOOM, std::move(actions));
    p.App().DoCommand(ID_ZOOM_ENTER);
}

void EnterZoomText(ViewProgram& p, const std::string& text) {
    EnterZoom(p, [text](CHeadlessDialog& d) {
        d.Set(IDC_ZOOM_COMBO, text);
        d.Click(IDOK_ID);
    });
}

TEST(ZoomCommands, AreAlwaysEnabled) {
    ViewProgram p;
    ASSERT_TRUE(p.Started());
    for (int id : {ID_ZOOM_ENTER, ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_100, ID_ZOOM_ALL})
        EXPECT_TRUE(p.App().IsCommandEnabled(id)) << id;
    p.SetBoard(BoardOfPaddedSize(4000, 3000));
    for (int id : {ID_ZOOM_ENTER, ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_100, ID_ZOOM_ALL})
        EXPECT_TRUE(p.App().IsCommandEnabled(id)) << id;
}

// Each case enters its starting zoom through the dialog, which also accepts values outside the
// table such as 7. The board is empty, so even 5000 % gives only 1920 pixels a side and the size
// limit does not interfere.
TEST(ZoomCommands, StepThroughTheTableAndShowTheZoom) {
    struct Case {
        const char* entered;
        int command;
        int zoom;
        const char* pane;
    };
    const Case cases[] = {
        {"100", ID_ZOOM_IN, 150, "  150 %"},   {"5000", ID_ZOOM_IN, 5000, "5000 %"},
        {"1200", ID_ZOOM_IN, 1500, "1500 %"},  {"100", ID_ZOOM_OUT, 90, "    90 %"},
        {"5", ID_ZOOM_OUT, 5, "      5 %"},    {"1200", ID_ZOOM_OUT, 1000, "1000 %"},
        {"7", ID_ZOOM_OUT, 5, "      5 %"},    {"7", ID_ZOOM_IN, 10, "    10 %"},
        {"2500", ID_ZOOM_100, 100, "  100 %"},
    };
    for (const Case& c : cases) {
        ViewProgram p;
        ASSERT_TRUE(p.Started());
        EnterZoomText(p, c.entered);
        p.App().DoCommand(c.command);
        EXPECT_EQ(p.Doc().m_zoom, c.zoom) << c.entered << " then " << c.command;
        // The pane puts two blanks in place of each digit missing from four: none before 5000, two
        // before 150, four before 90 and six before 5.
        EXPECT_EQ(p.Pane(2), c.pane) << c.entered << " then " << c.command;
        // The views were told: the scale follows the zoom.
        EXPECT_EQ(p.View().m_scale, ScaleFor(96, c.zoom)) << c.entered << " then " << c.command;
    }
}

TEST(ZoomCommands, FitAllFitsThePaddedBoundsIntoTheClientArea) {
    struct Case {
        int dpi;
        CSize client;
        int wd, hd;
        int zoom;
    };
    const Case cases[] = {
        {96, {800, 600}, 4000, 3000, 200},
        {96, {1000, 700}, 4400, 3400, 200},
        {96, {800, 600}, 400000, 400, 5},
        {120, {800, 600}, 4000, 3000, 150},  // zx = 166, zy = 166
    };
    for (const Case& c : cases) {
        ViewProgram p(c.dpi, c.client);
        ASSERT_TRUE(p.Started());
        p.SetBoard(BoardOfPaddedSize(c.wd, c.hd));
        p.App().DoCommand(ID_ZOOM_ALL);
        EXPECT_EQ(p.Doc().m_zoom, c.zoom) << c.wd << "x" << c.hd;
        EXPECT_EQ(p.Doc().m_pixelsPerInch, c.dpi);
        // Above the smallest zoom the drawing fits the window.
        const CSize total = p.Window().GetTotalSize();
        // At 5 % the drawing may still be larger than the window: 400000 units at scale 4 are 1600
        // pixels, against a client width of 800. Only the other cases can promise a fit.
        if (c.zoom > 5) {
            EXPECT_LE(total.cx, c.client.cx);
            EXPECT_LE(total.cy, c.client.cy);
        }
    }
}

// 10000 units at 5000 % would be 48000 pixels; 30000 pixels correspond to 3125 %, and the table
// entry below is 3000. The document, the pane and the scroll size must all show the lowered zoom.
TEST(ZoomCommands, TooLargeZoomIsLoweredAfterAMessage) {
    struct Case {
        int wd, hd;
        const char* entered;
        int zoom;
    };
    const Case cases[] = {
        {10000, 8000, "5000", 3000},
        {40000, 30000, "1000", 700},
        {400000, 400, "100", 70},  // zl = 72
    };
    for (const Case& c : cases) {
        ViewProgram p;
        ASSERT_TRUE(p.Started());
        p.SetBoard(BoardOfPaddedSize(c.wd, c.hd));
        // The whole transcript is compared below, so entries from the start and from setting the
        // board have to go first. The expected order shows that the dialog has closed before the
        // message appears.
        p.Host().ClearTranscript();
        EnterZoomText(p, c.entered);
        EXPECT_EQ(p.Doc().m_zoom, c.zoom) << c.entered;
        EXPECT_EQ(p.Pane(2), ZoomText(c.zoom));
        const std::vector<std::string> expected = {
            "dialog 133 \" Zoom\"", "end dialog 133 OK",
            "message exclamation OK \"Příliš velké zvětšení pro tento dokument\" -> OK"};
        EXPECT_EQ(p.Host().Transcript(), expected);
        const CSize total = p.Window().GetTotalSize();
        EXPECT_LE(std::max(total.cx, total.cy), 30000);
    }
}

TEST(ZoomCommands, LimitAppliesAlsoWhenTheDialogIsCancelled) {
    ViewProgram p;
    ASSERT_TRUE(p.Started());
    p.SetBoard(BoardOfPaddedSize(10000, 8000));
    // Writing the field directly skips the limit check and leaves a zoom the board can't have:
    // 48000 pixels. Cancel discards the typed 10, yet the command still checks the zoom in force
    // and lowers it to 3000.
    p.Doc().m_zoom = 5000;  // as a larger screen would have allowed
    EnterZoom(p, [](CHeadlessDialog& d) {
        d.Set(IDC_ZOOM_COMBO, "10");
        d.Click(IDCANCEL_ID);
    });
    EXPECT_EQ(p.Doc().m_zoom, 3000);
    EXPECT_EQ(p.Pane(2), "3000 %");
    EXPECT_EQ(p.Host().Transcript().back(),
              "message exclamation OK \"Příliš velké zvětšení pro tento dokument\" -> OK");
}

TEST(ZoomDialog, OpensWithTheCurrentZoomSelectedAsTheThirdLine) {
    struct Case {
        const char* entered;
        int sel, top;
        const char* edit;
    };
    const Case cases[] = {
        {"1000", 23, 21, " 1 000"}, {"5", 0, 0, "        5"},   {"10", 1, 0, "      10"},
        {"15", 2, 0, "      15"},   {"100", 12, 10, "    100"}, {"5000", 29, 27, " 5 000"},
        {"12", -1, 10, "      12"}, {"1234", -1, 10, " 1 234"}, {"1005", -1, 10, " 1 005"},
    };
    for (const Case& c : cases) {
        ViewProgram p;
        ASSERT_TRUE(p.Started());
        EnterZoomText(p, c.entered);
        // -1 is a valid answer for no selection, so -2 marks values that the dialog's actions
        // never filled in.
        int sel = -2, top = -2, count = 0;
        std::string edit, first, last;
        // The locals can be captured by reference because the actions run before EnterZoom
        // returns. Cancel closes the dialog without changing the zoom being examined.
        EnterZoom(p, [&](CHeadlessDialog& d) {
            sel = d.GetCurSel(IDC_ZOOM_COMBO);
            top = d.GetTopIndex(IDC_ZOOM_COMBO);
            edit = d.GetItemText(IDC_ZOOM_COMBO);
            count = d.GetCount(IDC_ZOOM_COMBO);
            first = d.GetLBText(IDC_ZOOM_COMBO, 0);
            last = d.GetLBText(IDC_ZOOM_COMBO, count - 1);
            d.Click(IDCANCEL_ID);
        });
        EXPECT_EQ(sel, c.sel) << c.entered;
        EXPECT_EQ(top, c.top) << c.entered;
        EXPECT_EQ(edit, c.edit) << c.entered;
        EXPECT_EQ(count, 30);
        EXPECT_EQ(first, "        5");
        EXPECT_EQ(last, " 5 000");
    }
}

// Blanks are dropped even between digits, so the list's own form " 1 500" can be read back.
// Reading stops at the first character that is no digit, "250x" giving 250; text without a number
// ends at 5, and a number too large for 32 bits ends at 5000.
TEST(ZoomDialog, OkReadsTheEntryWithoutBlanksWithinTheRange) {
    struct Case {
        const char* text;
        int zoom;
    };
    const Case cases[] = {
        {"3", 5},      {"99999", 5000}, {"abc", 5}, {" 1 2 0 0", 1200}, {"-7", 5},
        {"+250", 250}, {"250x", 250},   {"", 5},    {"\t 300", 300},    {"99999999999", 5000},
    };
    for (const Case& c : cases) {
        ViewProgram p;
        ASSERT_TRUE(p.Started());
        EnterZoomText(p, c.text);
        EXPECT_EQ(p.Doc().m_zoom, c.zoom) << '"' << c.text << '"';
    }
}

TEST(ZoomDialog, PickedItemGivesItsZoomAndCancelKeepsTheZoom) {
    ViewProgram p;
    ASSERT_TRUE(p.Started());
    EnterZoom(p, [](CHeadlessDialog& d) {
        // Selecting by index puts the item's text into the entry, and OK reads 1500 from it. The
        // second dialog then starts from 1500, so an unchanged value shows that Cancel ignored the
        // 200.
        d.Select(IDC_ZOOM_COMBO, 24);  // " 1 500"
        d.Click(IDOK_ID);
    });
    EXPECT_EQ(p.Doc().m_zoom, 1500);
    EXPECT_EQ(p.Pane(2), "1500 %");
    EnterZoom(p, [](CHeadlessDialog& d) {
        d.Set(IDC_ZOOM_COMBO, "200");
        d.Click(IDCANCEL_ID);
    });
    EXPECT_EQ(p.Doc().m_zoom, 1500);
}

// The document, the pane and the view's scale must all return together: 400 % had raised the scale
// to 384, and a view that missed the reset would keep it.
TEST(ZoomCommands, NewDocumentShowsOneHundredPercentAgain) {
    ViewProgram p;
    ASSERT_TRUE(p.Started());
    EnterZoomText(p, "400");
    EXPECT_EQ(p.Pane(2), "  400 %");
    p.App().DoCommand(ID_FILE_NEW);
    EXPECT_EQ(p.Doc().m_zoom, 100);
    EXPECT_EQ(p.Pane(2), "  100 %");
    EXPECT_EQ(p.View().m_scale, 96);
}

}  // namespace
}  // namespace tebo
