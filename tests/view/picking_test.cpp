// The pointer over the board: the position in the status bar, the rubber band and its
// selection, and the holes a double-click picks.
#include <gtest/gtest.h>

#include <cstdio>

#include "resources/resource_ids.h"
#include "view/main_frame.h"
#include "view_test_util.h"

namespace tebo {
namespace {

using test::RasterSurface;
using test::RecordingWindow;
using test::ViewProgram;
using test::ViewSet;

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kSel = RGB(255, 255, 0);
// Holes at two far corners fix the bounds (and so the mapping) of every board below.
const std::vector<std::pair<std::int32_t, std::int32_t>> kCorners = {{0, 0}, {10000, 8000}};

CPoint DataAt(CTeboView& view, CPoint pixel) {
    CViewMapping dc;
    view.OnPrepareDC(dc);
    return ToData(dc.DPtoLP(pixel), view.m_scale);
}

std::string Selection(CPcb& pcb) {
    std::string out;
    pcb.ForEachHole([&](CHole* h) { out += h->IsSelected() ? 'S' : '.'; });
    return out;
}

class Picking : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(p.Started());
        p.SetBoard({{kBlue, 250, kCorners}});
    }
    CTeboView& V() { return p.View(); }
    ViewProgram p{96, {1000, 700}};
};

TEST_F(Picking, PointerMoveShowsTheDataPositionOnTheGrid) {
    V().OnMouseMove(0, {500, 400});
    const CPoint d = DataAt(V(), {500, 400});
    EXPECT_EQ(p.Pane(1), CursorPositionText(d.x, d.y, 100, false));
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(p.Pane(1).c_str(), "%d,%d", &x, &y), 2);
    EXPECT_EQ(x, 5000);  // (500 - 19) * 1000 / 96 = 5010, to the nearest 100
    V().OnMouseMove(0, {500, 300});
    int y2 = 0;
    ASSERT_EQ(std::sscanf(p.Pane(1).c_str(), "%d,%d", &x, &y2), 2);
    EXPECT_GT(y2, y);  // upward is larger Y
}

TEST_F(Picking, EmptyBoardShowsZeroAndDrawsNoBand) {
    p.SetBoard({});
    RasterSurface s(1000, 700);
    RecordingWindow w(p.Window(), s);
    V().AttachWindow(&w);
    V().OnLButtonDown(MK_LBUTTON, {10, 10});
    V().OnMouseMove(MK_LBUTTON, {300, 300});
    EXPECT_EQ(p.Pane(1), "          0,          0");
    EXPECT_EQ(w.m_immediate, 0);
    EXPECT_TRUE(w.m_invalidated.empty());
    V().OnLButtonUp(0, {300, 300});
    EXPECT_TRUE(V().m_band.IsRectEmpty());
    EXPECT_EQ(s.Calls(), 0);
    V().AttachWindow(&p.Window());
}

TEST_F(Picking, BandFollowsThePointerRepaintingOnlyTheOldFrame) {
    RasterSurface s(1000, 700, 0);
    RecordingWindow w(p.Window(), s);
    V().AttachWindow(&w);
    CViewMapping dc;
    V().OnPrepareDC(dc);
    V().OnLButtonDown(MK_LBUTTON, {400, 300});
    EXPECT_TRUE(p.Window().Captured());
    EXPECT_TRUE(V().m_dragging);
    EXPECT_EQ(V().m_anchor, dc.DPtoLP(CPoint{400, 300}));

    V().OnMouseMove(MK_LBUTTON, {300, 350});  // to the lower left of the anchor
    ASSERT_EQ(w.m_invalidated.size(), 1u);
    EXPECT_EQ(w.m_invalidated[0].first, (CRect{398, 298, 402, 302}));  // the point, plus 2
    EXPECT_FALSE(w.m_invalidated[0].second);
    EXPECT_EQ(dc.LPtoDP(V().m_band), (CRect{300, 300, 400, 350}));
    EXPECT_EQ(w.m_immediate, 1);
    EXPECT_EQ(s.At(300, 300), kSel);  // framed at once
    EXPECT_EQ(s.At(399, 349), kSel);
    EXPECT_EQ(s.At(350, 320), 0u);

    V().OnMouseMove(MK_LBUTTON, {450, 320});
    ASSERT_EQ(w.m_invalidated.size(), 2u);
    EXPECT_EQ(w.m_invalidated[1].first, (CRect{298, 298, 402, 352}));

    V().OnLButtonUp(0, {450, 250});
    EXPECT_FALSE(p.Window().Captured());
    EXPECT_FALSE(V().m_dragging);
    ASSERT_EQ(w.m_invalidated.size(), 3u);
    EXPECT_EQ(w.m_invalidated[2].first, (CRect{398, 248, 452, 302}));
    EXPECT_TRUE(V().m_band.IsRectEmpty());
    V().AttachWindow(&p.Window());
}

TEST_F(Picking, BandSelectsHolesWhoseCentreIsInsideEdgesIncluded) {
    // The data corners of the band from (300, 400) to (500, 200).
    const CPoint lowLeft = DataAt(V(), {300, 400});
    const CPoint upRight = DataAt(V(), {500, 200});
    const int x1 = lowLeft.x, x2 = upRight.x, y1 = upRight.y, y2 = lowLeft.y;
    p.SetBoard({{kBlue, 250, kCorners},
                {kBlue, 250, {{x1, y1}, {x2, y2}, {x1 - 1, y1}, {x2, y2 - 1}, {x1, y1 + 1}}},
                {kBlue, 250, {{(x1 + x2) / 2, (y1 + y2) / 2}}, 0}});  // hidden, inside
    ASSERT_EQ(DataAt(V(), {300, 400}), lowLeft);                      // the bounds stayed

    struct Drag {
        CPoint from, to;
    };
    for (const Drag d : {Drag{{300, 400}, {500, 200}}, Drag{{500, 200}, {300, 400}},
                         Drag{{300, 200}, {500, 400}}, Drag{{500, 400}, {300, 200}}}) {
        p.Board().ClearSelection(false);
        V().OnLButtonDown(MK_LBUTTON, d.from);
        V().OnMouseMove(MK_LBUTTON, {400, 300});
        V().OnLButtonUp(0, d.to);
        EXPECT_EQ(Selection(p.Board()), "..SS...S") << d.from.x << "," << d.from.y;
    }
    // A second band adds to the selection and deselects nothing.
    V().OnLButtonDown(MK_LBUTTON, {975, 15});  // around the corner (10000, 8000) at (979, 19)
    V().OnLButtonUp(0, {985, 25});
    EXPECT_EQ(Selection(p.Board()), ".SSS...S");
    // A click without movement selects only a hole mapped exactly to its point.
    const CPoint at = DataAt(V(), {700, 100});
    p.SetBoard({{kBlue, 250, kCorners}, {kBlue, 250, {{at.x, at.y}, {at.x + 1, at.y}}}});
    V().OnLButtonDown(MK_LBUTTON, {700, 100});
    V().OnLButtonUp(0, {700, 100});
    EXPECT_EQ(Selection(p.Board()), "..S.");
}

TEST_F(Picking, TheBandScrollsTheViewPastAnEdgeAndSelectsWhatItFrames) {
    p.Doc().m_zoom = 400;  // the drawing is four times the window
    p.Doc().UpdateAllViews(nullptr);
    const CSize page = p.Window().GetTotalSize();
    ASSERT_GT(page.cx, 2000);
    ASSERT_GT(page.cy, 1400);
    V().OnMouseMove(0, {500, 350});  // no button: no scrolling
    p.Window().ScrollToPosition(CPoint{600, 500});
    const CPoint start = p.Window().GetScrollPosition();
    ASSERT_EQ(start, (CPoint{600, 500}));

    struct Move {
        CPoint to;
        CPoint scrolled;  // the scroll position after the move
    };
    // Below the window by 40 and beside it: each move scrolls as far as the pointer is out.
    const Move moves[] = {{{500, 739}, {600, 540}},
                          {{500, 739}, {600, 580}},
                          {{1009, 739}, {610, 620}},
                          {{600, 400}, {610, 620}},
                          {{-5, -1}, {605, 619}}};
    const CPoint anchorData = DataAt(V(), {500, 350});
    V().OnLButtonDown(MK_LBUTTON, {500, 350});
    for (const Move& m : moves) {
        V().OnMouseMove(MK_LBUTTON, m.to);
        EXPECT_EQ(p.Window().GetScrollPosition(), m.scrolled) << m.to.x << "," << m.to.y;
    }
    // The band spans from the data point pressed to the data point under the pointer now.
    V().OnMouseMove(MK_LBUTTON, {900, 690});
    const CPoint endData = DataAt(V(), {900, 690});
    EXPECT_EQ(p.Window().GetScrollPosition(), (CPoint{605, 619}));
    CViewMapping dc;
    V().OnPrepareDC(dc);
    // pressed at (500, 350) before the view scrolled by (5, 119)
    EXPECT_EQ(dc.LPtoDP(V().m_band), (CRect{495, 231, 900, 690}));
    EXPECT_EQ(ToData(V().m_anchor, V().m_scale), anchorData);

    // Holes on the band's corners and just past them.
    const int x1 = anchorData.x, x2 = endData.x, y1 = endData.y, y2 = anchorData.y;
    ASSERT_LT(x1, x2);
    ASSERT_LT(y1, y2);
    p.SetBoard({{kBlue, 250, kCorners},
                {kBlue, 250, {{x1, y1}, {x2, y2}, {x1 - 1, y1}, {x2, y2 + 1}, {x2 + 1, y1}}}});
    ASSERT_EQ(p.Window().GetScrollPosition(), (CPoint{605, 619}));  // the bounds stayed
    V().OnLButtonUp(0, {900, 690});
    EXPECT_EQ(Selection(p.Board()), "..SS...");
    // Released, the pointer past the edge scrolls nothing.
    V().OnMouseMove(0, {500, 760});
    EXPECT_EQ(p.Window().GetScrollPosition(), (CPoint{605, 619}));
}

TEST_F(Picking, ReleaseAppliesTheBandFromTheLastPressWhateverCameBetween) {
    const CPoint a = DataAt(V(), {100, 600});
    const CPoint b = DataAt(V(), {200, 500});
    p.SetBoard({{kBlue, 250, kCorners}, {kBlue, 250, {{(a.x + b.x) / 2, (a.y + b.y) / 2}}}});
    // Press, release, double-click, release: the second release spans from the first press.
    V().OnLButtonDown(MK_LBUTTON, {100, 600});
    V().OnLButtonUp(0, {100, 600});
    EXPECT_EQ(Selection(p.Board()), "...");
    V().OnLButtonDblClk(MK_LBUTTON, {100, 600});
    V().OnLButtonUp(0, {200, 500});
    EXPECT_EQ(Selection(p.Board()), "..S");
}

TEST_F(Picking, PickToleranceIsTheVicinityInDataUnits) {
    struct Case {
        int vicinity, zoom, tolerance;
    };
    for (const Case c : {Case{3, 100, 31}, Case{3, 200, 15}, Case{0, 100, 0}, Case{50, 5, 12500},
                         Case{10, 1000, 10}}) {
        AppSettings().m_vicinity = c.vicinity;
        p.Doc().m_zoom = c.zoom;
        std::vector<HolePick> picks;
        EXPECT_TRUE(V().CollectPicks({10, 10}, picks));
        EXPECT_EQ(CHole::PickTolerance(), c.tolerance) << c.vicinity << " at " << c.zoom;
    }
}

TEST_F(Picking, DoubleClickPicksEveryHoleWithinReachInBoardOrder) {
    const CPoint at = DataAt(V(), {600, 300});
    const int X = at.x, Y = at.y;
    // Tolerance 31 and radius 25 reach 56 units; a hole 251 units away along X never hits.
    p.SetBoard({{kBlue, 250, kCorners},
                {kBlue, 250, {{X + 56, Y}, {X, Y - 57}, {X + 40, Y + 40}, {X - 39, Y - 39}}},
                {kBlue, 100000, {{X + 251, Y}, {X + 250, Y}}},
                {kBlue, 250, {{X, Y}}, 0}});  // hidden sets are found too
    std::vector<HolePick> picks;
    ASSERT_TRUE(V().CollectPicks({600, 300}, picks));
    std::vector<std::pair<std::int32_t, std::int32_t>> found;
    for (const HolePick& pick : picks) {
        EXPECT_NE(pick.m_pSet->Find(pick.m_pHole), nullptr);
        found.push_back({pick.m_pHole->m_x - X, pick.m_pHole->m_y - Y});
    }
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {
        {56, 0}, {-39, -39}, {250, 0}, {0, 0}};
    EXPECT_EQ(found, expected);
    // The handler offers the same picks for a choice; Escape there changes nothing.
    int offered = 0;
    p.Host().QueueDialog(IDD_HOLE_CHOICE, [&](CHeadlessDialog& d) {
        offered = d.GetCount(IDC_HOLE_SET_LIST);
        d.Close();
    });
    V().OnLButtonDblClk(MK_LBUTTON, {600, 300});
    EXPECT_FALSE(p.Host().HadError());
    EXPECT_EQ(offered, 4);
    EXPECT_EQ(p.Board().m_maxX, 10000);
}

TEST_F(Picking, DoubleClickOnAnEmptyBoardDoesNothing) {
    p.SetBoard({});
    CHole::SetPickTolerance(77);
    std::vector<HolePick> picks{{nullptr, nullptr}};
    EXPECT_FALSE(V().CollectPicks({10, 10}, picks));
    EXPECT_TRUE(picks.empty());
    V().OnLButtonDblClk(MK_LBUTTON, {10, 10});
    EXPECT_EQ(CHole::PickTolerance(), 77);
}

}  // namespace
}  // namespace tebo
