// The board view's scale, scroll bars and mapping, through the headless host.
#include <gtest/gtest.h>

#include <cstdio>

#include "resources/resource_ids.h"
#include "view/script_view_info.h"
#include "view_test_util.h"

namespace tebo {
namespace {

using test::ViewProgram;
using test::ViewSet;

constexpr COLORREF kBlue = RGB(0, 0, 255);

// The data point shown at a client pixel, as the pointer handlers compute it.
CPoint DataAt(CTeboView& view, CPoint pixel) {
    CViewMapping dc;
    view.OnPrepareDC(dc);
    return ToData(dc.DPtoLP(pixel), view.m_scale);
}

TEST(ViewGeometry, EmptyBoardIsA38PixelSquareAtOneHundredPercent) {
    ViewProgram p;
    ASSERT_TRUE(p.Started());
    EXPECT_EQ(p.View().m_scale, 96);
    EXPECT_EQ(p.Window().GetTotalSize(), (CSize{38, 38}));
    EXPECT_EQ(p.Window().PageSize(), (CSize{3, 3}));
    EXPECT_EQ(p.Window().LineSize(), (CSize{0, 0}));
    EXPECT_EQ(ScriptViewInfo(p.App()), "view scale 96 scrollPos 0 0 total 38 38 client 800 600");
}

TEST(ViewGeometry, ScrollSizesFollowTheBoardAndTheZoom) {
    ViewProgram p;
    ASSERT_TRUE(p.Started());
    p.SetBoard({{kBlue, 250, {{0, 0}, {19600, 14600}}}});  // padded 20000 x 15000
    EXPECT_EQ(p.Window().GetTotalSize(), (CSize{1920, 1440}));
    EXPECT_EQ(p.Window().PageSize(), (CSize{192, 144}));
    EXPECT_EQ(p.Window().LineSize(), (CSize{19, 14}));
    p.App().DoCommand(ID_ZOOM_OUT);  // 90 %: scale 86
    EXPECT_EQ(p.View().m_scale, 86);
    EXPECT_EQ(p.Window().GetTotalSize(), (CSize{1720, 1290}));
    EXPECT_EQ(p.View().GetTotalSize(), (CSize{1720, 1290}));
}

TEST(ViewGeometry, DataYPointsUpAndTheDrawingSitsAtTheTopLeft) {
    ViewProgram p(96, {1000, 700});
    ASSERT_TRUE(p.Started());
    p.SetBoard({{kBlue, 250, {{1000, 2000}, {3000, 1000}}}});
    const CDataRect b = PaddedBounds(p.Board());
    const CSize total = p.Window().GetTotalSize();
    // The padded lower-left corner is the drawing's lower-left corner.
    EXPECT_EQ(p.PixelOf(b.left, b.top), (CPoint{0, total.cy}));
    EXPECT_LT(p.PixelOf(0, 2000).y, p.PixelOf(0, 1000).y);
    EXPECT_EQ(total, (CSize{230, 134}));
    EXPECT_EQ(p.PixelOf(1000, 2000), (CPoint{20, 18}));  // 96 - 76, -192 + 76 + 134
    // A pointer moved upward gives a larger data Y.
    EXPECT_GT(DataAt(p.View(), {100, 100}).y, DataAt(p.View(), {100, 150}).y);
    EXPECT_EQ(DataAt(p.View(), {0, total.cy}), (CPoint{791, 791}));  // the corner (800, 800)
}

TEST(ViewGeometry, ZoomKeepsTheDataPointAtTheTopLeftCorner) {
    ViewProgram p(96, {400, 300});
    ASSERT_TRUE(p.Started());
    p.SetBoard({{kBlue, 250, {{0, 0}, {20000, 15000}}}});  // 1958 x 1478 pixels at 100 %
    p.Window().ScrollToPosition({500, 300});
    const CPoint before = DataAt(p.View(), {0, 0});
    p.App().DoCommand(ID_ZOOM_IN);  // 150 %: 2937 x 2217; the widths' ratio is exactly 1.5
    // Both coordinates follow the widths' ratio (the heights' would give 449).
    EXPECT_EQ(p.View().m_scrollPos, (CPoint{750, 450}));
    EXPECT_EQ(p.Window().GetScrollPosition(), (CPoint{750, 450}));
    const CPoint after = DataAt(p.View(), {0, 0});
    EXPECT_NEAR(after.x, before.x, 2 * 1000 / 144);
    EXPECT_NEAR(after.y, before.y, 2 * 1000 / 144);
    p.App().DoCommand(ID_ZOOM_100);
    EXPECT_EQ(p.View().m_scrollPos, (CPoint{500, 300}));
}

TEST(ViewGeometry, ScrollPositionIsClampedIntoTheNewRange) {
    ViewProgram p(96, {400, 300});
    ASSERT_TRUE(p.Started());
    p.SetBoard({{kBlue, 250, {{0, 0}, {20000, 15000}}}});
    p.Window().ScrollToPosition({5000, 5000});  // the far corner: 1958 - 400, 1478 - 300
    EXPECT_EQ(p.Window().GetScrollPosition(), (CPoint{1558, 1178}));
    p.App().DoCommand(ID_ZOOM_OUT);  // 90 %: 1754 x 1324
    const float f = 1754.0f / 1958.0f;
    EXPECT_EQ(p.View().m_scrollPos,
              (CPoint{static_cast<int>(1558 * f), static_cast<int>(1178 * f)}));
    EXPECT_EQ(p.Window().GetScrollPosition(), (CPoint{1754 - 400, 1324 - 300}));
}

TEST(ViewGeometry, ResizeLaysOutTheScrollBarsAgain) {
    ViewProgram p(96, {400, 300});
    ASSERT_TRUE(p.Started());
    p.SetBoard({{kBlue, 250, {{0, 0}, {9600, 9600}}}});
    EXPECT_EQ(p.Window().GetTotalSize(), (CSize{960, 960}));
    // The bounds change without an update notice, as after editing a hole; the next resize
    // gives the scroll bars the new size.
    p.Board().GetHead()->AddTail(new CHole(19600, 9600));
    p.Board().UpdateBounds();
    EXPECT_EQ(p.Window().GetTotalSize(), (CSize{960, 960}));
    p.Window().Resize({500, 300});
    EXPECT_EQ(p.Window().GetTotalSize(), (CSize{1920, 960}));
    EXPECT_EQ(ScriptViewInfo(p.App()), "view scale 96 scrollPos 0 0 total 1920 960 client 500 300");
}

TEST(ViewGeometry, PixelsPerInchComeFromTheScreen) {
    ViewProgram p(120, {800, 600});
    ASSERT_TRUE(p.Started());
    EXPECT_EQ(p.Doc().m_pixelsPerInch, 120);
    EXPECT_EQ(p.View().m_scale, 120);
    EXPECT_EQ(p.Window().GetTotalSize(), (CSize{48, 48}));
}

}  // namespace
}  // namespace tebo
