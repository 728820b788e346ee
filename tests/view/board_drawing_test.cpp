// Painting the board: background, discs in board order and colour, the band's frame, and
// drawing at once into the view.
#include "view/board_drawing.h"

#include <gtest/gtest.h>

#include "model/board_painter.h"
#include "view_test_util.h"

namespace tebo {
namespace {

using test::RasterSurface;
using test::RecordingWindow;
using test::ViewProgram;
using test::ViewSet;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBack = RGB(192, 192, 192);
constexpr COLORREF kSel = RGB(255, 255, 0);
constexpr COLORREF kSentinel = 0xFF123456u;
constexpr int kRadius = 1000;  // 100 mils: 9 pixels at 100 %

class BoardDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(p.Started());
        // h1 alone at its centre; h2 (selected) over h1 between them; h3 of a later set over h2.
        p.SetBoard({{kRed, kRadius, {{1000, 1000}, {1150, 1000}}},
                    {kGreen, kRadius, {{1300, 1000}}},
                    {kRed, kRadius, {{2000, 1500}}, 0}});
        Select(0, 1, true);
        Select(2, 0, true);  // hidden: not drawn even though selected
    }
    CHole& H(int set, int index) {
        return *p.Board().FindIndex(set)->FindIndex(static_cast<std::size_t>(index));
    }
    void Select(int set, int index, bool on) {
        p.Board().FindIndex(set)->SelectHole(&H(set, index), on);
    }
    COLORREF At(const RasterSurface& s, std::int32_t x, std::int32_t y) {
        const CPoint px = p.PixelOf(x, y);
        return s.At(px.x, px.y);
    }

    ViewProgram p{96, {200, 150}};
};

TEST_F(BoardDrawing, PaintsBackgroundThenVisibleSetsInBoardOrder) {
    RasterSurface s(200, 150, kSentinel);
    p.Paint(s);
    EXPECT_EQ(At(s, 1000, 1000), kRed);    // h1
    EXPECT_EQ(At(s, 1075, 1000), kSel);    // h2 over h1
    EXPECT_EQ(At(s, 1150, 1000), kSel);    // h2
    EXPECT_EQ(At(s, 1225, 1000), kGreen);  // the later set's h3 over h2
    EXPECT_EQ(At(s, 2000, 1500), kBack);   // the hidden set's selected hole
    EXPECT_EQ(s.At(199, 0), kBack);        // outside the drawing area too
    EXPECT_EQ(s.Count(kSentinel), 0);
    // One fill and one disc per visible hole.
    EXPECT_EQ(s.Calls(), 1 + 3);
}

TEST_F(BoardDrawing, SelectionColourFollowsTheSelection) {
    Select(0, 0, true);
    Select(0, 1, false);
    RasterSurface s(200, 150);
    p.Paint(s);
    EXPECT_EQ(At(s, 1000, 1000), kSel);
    EXPECT_EQ(At(s, 1150, 1000), kRed);
    p.Board().ClearSelection(false);
    p.Paint(s);
    EXPECT_EQ(At(s, 1000, 1000), kRed);
    EXPECT_EQ(s.Count(kSel), 0);
}

TEST_F(BoardDrawing, HiddenSetsAloneLeaveTheBackground) {
    p.SetBoard({{kRed, kRadius, {{1000, 1000}, {1100, 1100}}, 0}});
    p.Board().ClearSelection(false);
    Select(0, 1, true);
    RasterSurface s(200, 150);
    p.Paint(s);
    EXPECT_EQ(s.Count(kBack), 200 * 150);
    EXPECT_EQ(s.Calls(), 1);
}

TEST_F(BoardDrawing, EveryHoleIsAtLeastTwoByTwoPixels) {
    // At 4 pixels per 1000 units the margin is no pixel: the corners only span the board.
    p.SetBoard({{kGreen, 10, {{0, 0}, {5000, 5000}}, 0}, {kRed, 10, {{1000, 1000}, {4000, 4000}}}});
    p.Doc().m_zoom = 5;
    p.Doc().UpdateAllViews(nullptr);
    ASSERT_EQ(p.View().m_scale, 4);
    RasterSurface s(200, 150);
    p.Paint(s);
    EXPECT_EQ(s.Count(kRed), 2 * 4);
}

TEST_F(BoardDrawing, NoBackgroundFillWithTheNoFillColour) {
    AppSettings().m_backColor = 0xFFFFFFFF;
    RasterSurface s(200, 150, kSentinel);
    p.Paint(s);
    EXPECT_EQ(s.Calls(), 3);
    EXPECT_EQ(s.At(199, 0), kSentinel);
    EXPECT_EQ(At(s, 1000, 1000), kRed);
}

TEST_F(BoardDrawing, BandFrameIsDrawnLastOverTheHoles) {
    const CPoint c = p.PixelOf(1000, 1000);
    CViewMapping dc;
    p.View().OnPrepareDC(dc);
    // A band whose left edge runs through h1's centre.
    p.View().m_band = dc.DPtoLP(CRect{c.x, c.y - 20, c.x + 40, c.y + 20});
    RasterSurface s(200, 150);
    p.Paint(s);
    EXPECT_EQ(s.At(c.x, c.y), kSel);
    EXPECT_EQ(s.At(c.x - 1, c.y), kRed);
    EXPECT_EQ(s.At(c.x + 1, c.y), kRed);
    EXPECT_EQ(s.At(c.x + 39, c.y + 19), kSel);
    // An empty band draws nothing.
    p.View().m_band.SetRectEmpty();
    p.Paint(s);
    EXPECT_EQ(s.At(c.x, c.y), kRed);
}

TEST_F(BoardDrawing, DrawHolePaintsAtOnceAndTheNextPaintRestoresTheBoard) {
    RasterSurface s(200, 150);
    RecordingWindow w(p.Window(), s);
    p.View().AttachWindow(&w);
    p.Paint(s);
    ASSERT_EQ(At(s, 1225, 1000), kGreen);

    // Erasing h2 paints over both its neighbours where they overlap it.
    DrawHole(H(0, 1), kRadius, kBack);
    EXPECT_EQ(w.m_immediate, 1);
    EXPECT_EQ(At(s, 1150, 1000), kBack);
    EXPECT_EQ(At(s, 1075, 1000), kBack);
    EXPECT_EQ(At(s, 1225, 1000), kBack);
    CViewMapping dc;
    p.View().OnPrepareDC(dc);
    const CRect square = dc.LPtoDP(HoleRect(1150, 1000, kRadius, 96));
    ASSERT_EQ(w.m_invalidated.size(), 1u);
    EXPECT_EQ(w.m_invalidated[0].first, square);
    EXPECT_FALSE(w.m_invalidated[0].second);  // without erasing

    // The hole goes; the next paint of the marked square brings the neighbours back.
    CHoleSet* set = p.Board().GetHead();
    set->DeleteHole(&H(0, 1));
    s.SetClip(square);
    p.View().OnPaint(s, square);
    EXPECT_EQ(At(s, 1150, 1000), kBack);
    EXPECT_EQ(At(s, 1075, 1000), kRed);
    EXPECT_EQ(At(s, 1225, 1000), kGreen);
    p.View().AttachWindow(&p.Window());
}

TEST_F(BoardDrawing, DrawBoardPaintsTheHolesAtOnceWithoutBackground) {
    RasterSurface s(200, 150, kSentinel);
    RecordingWindow w(p.Window(), s);
    p.View().AttachWindow(&w);
    DrawBoard(p.Board());
    EXPECT_EQ(w.m_immediate, 1);
    EXPECT_TRUE(w.m_invalidated.empty());
    EXPECT_EQ(s.Calls(), 3);
    EXPECT_EQ(At(s, 1075, 1000), kSel);
    EXPECT_EQ(At(s, 1225, 1000), kGreen);
    EXPECT_EQ(s.At(199, 0), kSentinel);
    p.View().AttachWindow(&p.Window());
}

// Counts what reaches it instead of the view.
class CountingPainter : public IBoardPainter {
  public:
    void PaintHole(const CHole&, int, COLORREF) override { ++m_holes; }
    void PaintBoard(const CPcb&) override { ++m_boards; }
    int m_holes = 0;
    int m_boards = 0;
};

TEST_F(BoardDrawing, ThePainterInstalledLastPaintsAndTheViewPaintsAgainAfterIt) {
    CountingPainter counting;
    {
        CBoardPainterInstall install(counting);
        DrawBoard(p.Board());
        DrawHole(H(0, 0), kRadius, kBack);
    }
    EXPECT_EQ(p.Window().DrawCalls(), 0);  // nothing reached the view
    EXPECT_EQ(counting.m_holes, 1);
    EXPECT_EQ(counting.m_boards, 1);
    DrawHole(H(0, 0), kRadius, kBack);
    EXPECT_EQ(counting.m_holes, 1);
    EXPECT_GT(p.Window().DrawCalls(), 0);
}

}  // namespace
}  // namespace tebo
