// The status bar's position and zoom panes.
#include "view/main_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/settings.h"
#include "resources/resource_ids.h"
#include "view_test_util.h"

namespace tebo {
namespace {

TEST(MainFrameTexts, PositionIsSnappedToTheGridAndRightAligned) {
    struct Case {
        int x, y, step;
        const char* mils;
        const char* mm;
    };
    // Snapping comes before conversion: 1234 becomes 1200 and then 30.48 mm, not 31.34. With step
    // 5, -4 goes to -5 and -2 to 0. At the extremes the nearest multiple of 2500 is 2147482500,
    // which still fits an int.
    const Case cases[] = {
        {1234, -567, 100, "    1200,     -600", "30.48, -15.24"},
        {0, 0, 100, "          0,          0", "0.00, 0.00"},
        {49, -50, 100, "          0,     -100", "0.00, -2.54"},
        {-99999, 99999, 10, "-100000,100000", "-2540.00, 2540.00"},
        {-4, 5, 5, "         -5,          5", "-0.13, 0.13"},
        {-2, 2, 5, "          0,          0", "0.00, 0.00"},
        {123456, -1234567, 1, "123456,-1234567", "3135.78, -31358.00"},
        {2147483647, -2147483647 - 1, 2500, "2147482500,-2147482500", "54546055.50, -54546055.50"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CursorPositionText(c.x, c.y, c.step, false), c.mils) << c.x << "," << c.y;
        EXPECT_EQ(CursorPositionText(c.x, c.y, c.step, true), c.mm) << c.x << "," << c.y;
    }
}

TEST(MainFrameTexts, NoPositionTextIsLongerThanTheWidestOfItsUnit) {
    // Length is measured in characters. In mils a lone 0 is padded to eleven, as long as the
    // lowest int with its sign, so short values reach the limit too.
    const std::vector<std::string> widest = WidestCursorPositionTexts();
    ASSERT_EQ(widest.size(), 2u);
    EXPECT_EQ(widest[0], CursorPositionText(-2147483647 - 1, -2147483647 - 1, 1, false));
    EXPECT_EQ(widest[1], CursorPositionText(-2147483647 - 1, -2147483647 - 1, 1, true));
    const int coordinates[] = {0,        -1,        99999,      -99999,      100000,
                               -100000,  292500,    -60000,     1234567,     -1234567,
                               99999999, -99999999, 2147483647, -2147483647, -2147483647 - 1};
    const int steps[] = {1, 5, 10, 100, 2500, 1000000};
    for (int x : coordinates)
        for (int y : coordinates)
            for (int step : steps) {
                EXPECT_LE(CursorPositionText(x, y, step, false).size(), widest[0].size())
                    << x << "," << y << " step " << step;
                EXPECT_LE(CursorPositionText(x, y, step, true).size(), widest[1].size())
                    << x << "," << y << " step " << step;
            }
}

TEST(MainFrameTexts, GridStepAndZoomTextFollowTheZoom) {
    struct Case {
        int zoom, step;
        const char* text;
    };
    // A step holds from its zoom up to the next threshold: 12 keeps the 1000 of 10, and 7 the 2500
    // of 5. The text gets two blanks for each digit short of four, so 5 has six and 1000 none.
    const Case cases[] = {
        {5, 2500, "      5 %"}, {10, 1000, "    10 %"}, {15, 1000, "    15 %"},
        {20, 500, "    20 %"},  {30, 500, "    30 %"},  {40, 250, "    40 %"},
        {50, 250, "    50 %"},  {90, 250, "    90 %"},  {100, 100, "  100 %"},
        {150, 100, "  150 %"},  {200, 50, "  200 %"},   {300, 50, "  300 %"},
        {400, 25, "  400 %"},   {900, 25, "  900 %"},   {1000, 10, "1000 %"},
        {1500, 10, "1500 %"},   {2000, 5, "2000 %"},    {5000, 5, "5000 %"},
        {12, 1000, "    12 %"}, {7, 2500, "      7 %"}, {1, 10000, "      1 %"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CursorStepForZoom(c.zoom), c.step) << c.zoom;
        EXPECT_EQ(ZoomText(c.zoom), c.text) << c.zoom;
    }
}

TEST(MainFrame, PanesStartWithTheirStringsAndFollowShowZoom) {
    test::ViewProgram p;
    ASSERT_TRUE(p.Started());
    // No position has been shown yet, so this is the pane's starting string.
    EXPECT_EQ(p.Pane(1), "100000,100000");
    EXPECT_EQ(p.Pane(2), "  100 %");
    CMainFrame* frame = TheMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_cursorStep, 100);
    // The panes are always enabled.
    EXPECT_TRUE(p.App().IsCommandEnabled(59142));
    EXPECT_TRUE(p.App().IsCommandEnabled(59143));

    // ShowZoom also sets the step that later positions are snapped to, so it has to precede them:
    // at 2500, 1300 goes up to 2500 and 1249 down to 0.
    frame->ShowZoom(5);
    EXPECT_EQ(p.Pane(2), "      5 %");
    EXPECT_EQ(frame->m_cursorStep, 2500);
    frame->ShowCursorPosition(1300, -1250);  // halves go away from zero
    EXPECT_EQ(p.Pane(1), "    2500,   -2500");
    frame->ShowCursorPosition(1249, -1249);
    EXPECT_EQ(p.Pane(1), "          0,          0");
    // The changed unit shows at the next position update, where the snapped 2500 mils become 63.50
    // mm.
    AppSettings().m_cUnits = 1;
    frame->ShowCursorPosition(1300, -1250);
    EXPECT_EQ(p.Pane(1), "63.50, -63.50");
}

TEST(MainFrame, EmptyingTheBoardShowsTheZoomBackAtOneHundred) {
    test::ViewProgram p;
    ASSERT_TRUE(p.Started());
    ASSERT_TRUE(p.App().DoCommand(ID_ZOOM_IN));
    // Makes sure the zoom really left 100, or the checks after ClearData would hold without any
    // reset.
    ASSERT_NE(p.Pane(2), "  100 %");
    p.Doc().ClearData();
    EXPECT_EQ(p.Doc().m_zoom, 100);
    EXPECT_EQ(p.Pane(2), "  100 %");
    // The grid step must return together with the text, or the next pointer position could still
    // be snapped to the step of the earlier zoom.
    EXPECT_EQ(TheMainFrame()->m_cursorStep, CursorStepForZoom(100));
}

}  // namespace
}  // namespace tebo
