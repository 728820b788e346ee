// The grid over the board's holes: what a query hands back, and that a paint through it
// gives the same pixels as a paint of every hole.
#include "view/board_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

#include "view/board_drawing.h"
#include "view_test_util.h"

namespace tebo {
namespace {

using test::RasterSurface;
using test::ViewProgram;
using test::ViewSet;

// Sets of different colours and radii whose holes crowd a small area in random list order,
// so that many discs overlap and the drawing order shows; some holes selected, one set hidden.
std::vector<ViewSet> CrowdedBoard(std::mt19937& rng, int holesPerSet) {
    std::vector<ViewSet> sets = {{RGB(255, 0, 0), 400, {}},
                                 {RGB(0, 255, 0), 1500, {}},
                                 {RGB(0, 0, 255), 700, {}, 0},
                                 {RGB(0, 255, 255), 50, {}}};
    std::uniform_int_distribution<int> pos(-3000, 12000);
    for (ViewSet& s : sets)
        for (int i = 0; i < holesPerSet; ++i) s.holes.push_back({pos(rng), pos(rng) / 2});
    return sets;
}

void SelectSome(CPcb& pcb, std::mt19937& rng) {
    for (CHoleSet* s : pcb)
        for (CHole* h : *s) s->SelectHole(h, rng() % 5 == 0);
}

TEST(BoardIndex, QueryGivesEveryHoleInsideInBoardOrderOnce) {
    std::mt19937 rng(7);
    CPcb pcb;
    ViewProgram p;  // the sets' constructor reads the settings
    for (const ViewSet& desc : CrowdedBoard(rng, 900)) {
        auto* s = new CHoleSet(1);
        for (auto [x, y] : desc.holes) s->AddTail(new CHole(x, y));
        pcb.AddTail(s);
    }
    pcb.AddTail(new CHoleSet(2));  // an empty set between others
    auto* last = new CHoleSet(3);
    last->AddTail(new CHole(50000, -50000));  // far outside the others
    pcb.AddTail(last);
    CBoardIndex index;
    index.Build(pcb);
    ASSERT_TRUE(index.Matches(pcb));
    ASSERT_EQ(index.HoleCount(), 4u * 900 + 1);

    std::uniform_int_distribution<int> pos(-60000, 60000);
    for (int q = 0; q < 200; ++q) {
        std::int64_t x0 = pos(rng) / (q % 3 + 1), x1 = x0 + rng() % 4000;
        std::int64_t y0 = pos(rng) / (q % 3 + 1), y1 = y0 + rng() % 4000;
        if (q == 0) x0 = y0 = -60000, x1 = y1 = 60000;
        std::vector<const CHole*> got;
        std::size_t lastSet = 0;
        index.Query(x0, y0, x1, y1, [&](std::size_t set, const CHole* h) {
            EXPECT_GE(set, lastSet);
            lastSet = set;
            got.push_back(h);
        });
        EXPECT_LE(got.size(), index.CountCandidates(x0, y0, x1, y1));
        // Ascending board order, hence no hole twice.
        std::vector<const CHole*> inside;
        std::size_t k = 0;
        for (std::size_t n = 0; n < index.Holes().size(); ++n) {
            const CHole* h = index.Holes()[n];
            if (k < got.size() && got[k] == h) ++k;
            if (h->m_x >= x0 && h->m_x <= x1 && h->m_y >= y0 && h->m_y <= y1) inside.push_back(h);
        }
        EXPECT_EQ(k, got.size()) << "query " << q << " is not in board order";
        for (const CHole* h : inside)
            EXPECT_NE(std::find(got.begin(), got.end(), h), got.end()) << "query " << q;
    }
}

TEST(BoardIndex, RefusesABoardThatChanged) {
    ViewProgram p;
    CPcb pcb;
    auto* s = new CHoleSet(1);
    for (int i = 0; i < 10; ++i) s->AddTail(new CHole(i, i));
    pcb.AddTail(s);
    CBoardIndex index;
    index.Build(pcb);
    EXPECT_TRUE(index.Matches(pcb));
    CPcb other;
    EXPECT_FALSE(index.Matches(other));
    s->DeleteHole(s->GetTail());
    EXPECT_FALSE(index.Matches(pcb));
    index.Build(pcb);
    s->AddTail(new CHole(5, 5));
    EXPECT_FALSE(index.Matches(pcb));
    index.Build(pcb);
    pcb.AddTail(new CHoleSet(2));
    EXPECT_FALSE(index.Matches(pcb));
    index.Clear();
    EXPECT_FALSE(index.IsBuilt());
    EXPECT_FALSE(index.Matches(pcb));
}

TEST(BoardIndex, RebuiltAfterAReorderAndAMoveHoldsTheBoardAsItIsThen) {
    std::mt19937 rng(17);
    ViewProgram p;
    CPcb pcb;
    for (const ViewSet& desc : CrowdedBoard(rng, 700)) {
        auto* s = new CHoleSet(1);
        for (auto [x, y] : desc.holes) s->AddTail(new CHole(x, y));
        pcb.AddTail(s);
    }
    pcb.UpdateBounds();
    CBoardIndex index;
    index.Build(pcb);
    // Built again over its own memory: after a reorder, and after a hole moved far outside
    // the bounds the board holds (which are not updated).
    index.Clear();
    for (CHoleSet* s : pcb) s->Sort('y');
    CHole* moved = pcb.GetTail()->FindIndex(5);
    moved->m_x = pcb.m_maxX + 90000;
    moved->m_y = pcb.m_minY - 70000;
    index.Build(pcb);
    ASSERT_TRUE(index.Matches(pcb));
    std::vector<const CHole*> order;
    for (const CHoleSet* s : pcb) order.insert(order.end(), s->begin(), s->end());
    ASSERT_EQ(index.HoleCount(), order.size());
    for (std::size_t n = 0; n < order.size(); ++n) ASSERT_EQ(index.Holes()[n], order[n]) << n;
    std::vector<const CHole*> all;
    index.Query(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX,
                [&](std::size_t, const CHole* h) { all.push_back(h); });
    EXPECT_TRUE(all == order);
    std::vector<const CHole*> near;
    index.Query(moved->m_x - 1, moved->m_y - 1, moved->m_x + 1, moved->m_y + 1,
                [&](std::size_t, const CHole* h) { near.push_back(h); });
    EXPECT_NE(std::find(near.begin(), near.end(), moved), near.end());
    EXPECT_LT(near.size(), order.size() / 10);
}

// The pixels of a paint of every hole, with nothing left out, seen through clip.
RasterSurface NaivePaint(ViewProgram& p, const CRect& clip) {
    const CSize c = p.Window().GetClientSize();
    RasterSurface s(c.cx, c.cy);
    s.SetClip(clip);
    CViewMapping dc;
    p.View().OnPrepareDC(dc);
    s.FillRect(CRect{0, 0, c.cx, c.cy}, AppSettings().m_backColor);
    PaintBoard(s, dc, p.View().m_scale, p.Board(), CRect{0, 0, c.cx, c.cy}, nullptr);
    return s;
}

TEST(BoardIndex, PaintThroughTheIndexGivesTheSamePixels) {
    std::mt19937 rng(11);
    ViewProgram p(96, {300, 200});
    ASSERT_TRUE(p.Started());
    p.SetBoard(CrowdedBoard(rng, 1500));  // 6000 holes: the view indexes them
    SelectSome(p.Board(), rng);
    struct View {
        int zoom;
        CPoint scroll;
    };
    const CRect clips[] = {{0, 0, 300, 200},  {10, 10, 60, 40},   {0, 0, 3, 200},
                           {150, 0, 300, 1},  {-50, -50, 20, 20}, {290, 190, 400, 400},
                           {100, 50, 101, 51}};
    for (const View v : {View{100, {0, 0}}, View{100, {500, 300}}, View{20, {0, 0}},
                         View{400, {2500, 1000}}, View{1500, {9000, 3000}}}) {
        p.Doc().m_zoom = v.zoom;
        p.Doc().UpdateAllViews(nullptr);
        p.Window().ScrollToPosition(v.scroll);
        for (const CRect& clip : clips) {
            const RasterSurface expected = NaivePaint(p, clip);
            const CSize c = p.Window().GetClientSize();
            RasterSurface culled(c.cx, c.cy);
            culled.SetClip(clip);
            p.View().OnPaint(culled, clip);
            ASSERT_TRUE(p.View().BoardIndex().Matches(p.Board()));
            EXPECT_EQ(culled.Pixels(), expected.Pixels())
                << "zoom " << v.zoom << " clip " << clip.left << "," << clip.top << ","
                << clip.right << "," << clip.bottom;
            // A small clip draws a small part of the 4500 visible holes.
            if (clip.Width() * clip.Height() < 300 * 200 / 20) {
                EXPECT_LT(culled.Calls(), 4500 / 4) << "zoom " << v.zoom;
            }
        }
    }
}

TEST(BoardIndex, ViewDropsTheIndexOnEveryUpdateAndNeverUsesAStaleOne) {
    std::mt19937 rng(5);
    ViewProgram p(96, {300, 200});
    ASSERT_TRUE(p.Started());
    p.SetBoard(CrowdedBoard(rng, 1500));
    RasterSurface s(300, 200);
    p.Paint(s);
    ASSERT_TRUE(p.View().BoardIndex().IsBuilt());
    // Holes go without an update notice, as in the middle of an edit: the paint does not
    // follow the index's pointers to them, and still shows the board as it is.
    CHoleSet* set = p.Board().GetHead();
    for (int i = 0; i < 700; ++i) set->DeleteHole(set->GetTail());
    const CRect clip{40, 40, 80, 80};
    RasterSurface culled(300, 200);
    culled.SetClip(clip);
    p.View().OnPaint(culled, clip);
    EXPECT_EQ(culled.Pixels(), NaivePaint(p, clip).Pixels());
    p.Doc().UpdateAllViews(nullptr);
    EXPECT_FALSE(p.View().BoardIndex().IsBuilt());
    // A small board is painted from its lists.
    p.SetBoard({{RGB(1, 2, 3), 250, {{0, 0}}}});
    p.Paint(s);
    EXPECT_FALSE(p.View().BoardIndex().IsBuilt());
}

TEST(BoardIndex, SmallBoardPaintedThroughAnIndexGivesTheSamePixels) {
    std::mt19937 rng(3);
    ViewProgram p(96, {300, 200});
    ASSERT_TRUE(p.Started());
    p.SetBoard(CrowdedBoard(rng, 200));
    SelectSome(p.Board(), rng);
    p.Doc().m_zoom = 300;
    p.Doc().UpdateAllViews(nullptr);
    p.Window().ScrollToPosition({1200, 300});
    CBoardIndex index;
    index.Build(p.Board());
    CViewMapping dc;
    p.View().OnPrepareDC(dc);
    for (const CRect clip :
         {CRect{0, 0, 300, 200}, CRect{20, 30, 50, 60}, CRect{0, 150, 300, 160}}) {
        RasterSurface culled(300, 200);
        culled.SetClip(clip);
        culled.FillRect(CRect{0, 0, 300, 200}, AppSettings().m_backColor);
        PaintBoard(culled, dc, p.View().m_scale, p.Board(), clip, &index);
        EXPECT_EQ(culled.Pixels(), NaivePaint(p, clip).Pixels());
    }
}

TEST(BoardIndex, BandSelectsTheSameHolesThroughTheIndex) {
    std::mt19937 rng(13);
    ViewProgram p(96, {300, 200});
    ASSERT_TRUE(p.Started());
    p.SetBoard(CrowdedBoard(rng, 1500));
    p.Doc().m_zoom = 20;  // the whole board within the window
    p.Doc().UpdateAllViews(nullptr);
    struct Band {
        CPoint from, to;
    };
    // A small band (a few cells) and one over the whole board.
    for (const Band b : {Band{{60, 40}, {90, 70}}, Band{{0, 0}, {299, 199}}}) {
        p.Board().ClearSelection(false);
        RasterSurface s(300, 200);
        p.Paint(s);
        ASSERT_TRUE(p.View().BoardIndex().Matches(p.Board()));
        CViewMapping dc;
        p.View().OnPrepareDC(dc);
        const CPoint a = ToData(dc.DPtoLP(b.from), p.View().m_scale);
        const CPoint z = ToData(dc.DPtoLP(b.to), p.View().m_scale);
        p.View().OnLButtonDown(MK_LBUTTON, b.from);
        p.View().OnLButtonUp(0, b.to);
        std::size_t selected = 0, inside = 0;
        p.Board().ForEachHole([&](CHole* h) {
            const bool in = a.x <= h->m_x && h->m_x <= z.x && z.y <= h->m_y && h->m_y <= a.y;
            EXPECT_EQ(h->IsSelected(), in) << h->m_x << "," << h->m_y;
            selected += h->IsSelected();
            inside += in;
        });
        EXPECT_EQ(selected, inside);
        EXPECT_GT(inside, 0u);
    }
}

}  // namespace
}  // namespace tebo
