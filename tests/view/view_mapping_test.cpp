// The arithmetic of the board view's mapping and of the zoom.
#include "view/view_mapping.h"

#include <gtest/gtest.h>

#include <climits>

#include "model/pcb.h"
#include "view/zoom.h"

namespace tebo {
namespace {

// The scale is ppi * zoom / 100, cut to a whole number and then raised to at least 1: 96 at 5 % is
// 4.8 and gives 4, 10 at 5 % is 0.5 and gives 1. A resolution of 0 also ends at 1.
TEST(ViewMapping, ScaleFollowsZoomAndNeverDropsBelowOne) {
    struct Case {
        int ppi, zoom, scale;
    };
    for (const Case& c : {Case{96, 5, 4}, Case{96, 100, 96}, Case{96, 5000, 4800},
                          Case{120, 150, 180}, Case{10, 5, 1}, Case{1, 5, 1}, Case{0, 100, 1}})
        EXPECT_EQ(ScaleFor(c.ppi, c.zoom), c.scale) << c.ppi << " ppi at " << c.zoom << " %";
}

// A coordinate becomes value * scale / 1000 with Y negated; a radius, in tenths of a unit, is
// divided by 10000. The first hole has its centre at (96, -192) and a radius of 2.4, cut to 2.
TEST(ViewMapping, ConversionsTruncateTowardZero) {
    // A hole at (1000, 2000) of radius 250 at 96 pixels per inch, and the same mirrored.
    EXPECT_EQ(HoleRect(1000, 2000, 250, 96), (LRect{94, -194, 98, -190}));
    EXPECT_EQ(HoleRect(-1000, -2000, 250, 96), (LRect{-98, 190, -94, 194}));
    // Radius of 1 or less becomes 1, so every hole is at least 2 x 2 pixels.
    EXPECT_EQ(HoleRect(0, 0, 10, 4), (LRect{-1, -1, 1, 1}));
    EXPECT_EQ(HoleRect(0, 0, -500, 96), (LRect{-1, -1, 1, 1}));
    EXPECT_EQ(HoleRadiusPixels(1041, 96), 9);

    // -19.2 becomes -19, where rounding down would give -20. Y changes sign, so the result's top
    // is larger than its bottom; the rectangle is not normalised.
    EXPECT_EQ(ToLogicalRect(CDataRect{-200, -200, 200, 300}, 96), (LRect{-19, 19, 19, -28}));
    EXPECT_EQ(ToLogicalSize(400, 401, 96), (LPoint{38, 38}));
    // The way back, pixel * 1000 / scale, cuts again: 7 pixels are 72.9 units and give 72, so a
    // data point need not survive a round trip.
    EXPECT_EQ(ToData({-7, 7}, 96), (CPoint{-72, -72}));
    EXPECT_EQ(ToData({95, -95}, 96), (CPoint{989, 989}));
    EXPECT_EQ(ToDataSize(3, 3, 96), (CSize{31, 31}));
    // A coordinate times the scale exceeds 32 bits: the product is taken in 64.
    EXPECT_EQ(HoleRect(INT_MAX, INT_MIN, 250, 4800).left, 10307921505LL - 120);
}

// The margin is 200 on each side. An empty board counts as the point (0, 0) and still gets a size
// of 400 x 400, which the fit calculation can divide by.
TEST(ViewMapping, PaddedBoundsWidenTheBoardByTheMargin) {
    CPcb empty;
    const CDataRect e = PaddedBounds(empty);
    EXPECT_EQ(e.left, -200);
    EXPECT_EQ(e.top, -200);
    EXPECT_EQ(e.Width(), 400);
    EXPECT_EQ(e.Height(), 400);
    CPcb far;
    far.m_minX = INT_MIN;
    far.m_maxX = INT_MAX;
    far.m_minY = 5;
    far.m_maxY = 7;
    const CDataRect f = PaddedBounds(far);
    EXPECT_EQ(f.Width(), 4294967295LL + 400);  // no wrap at the ends of the 32-bit range
    EXPECT_EQ(f.top, -195);
    EXPECT_EQ(f.bottom, 207);
}

TEST(ViewMapping, DeviceAndLogicalUnitsDifferByTheOrigins) {
    CViewMapping dc;
    dc.SetWindowOrg({-19, 19});
    dc.SetViewportOrg({-5, 38 - 7});
    // The offset is the viewport origin minus the window origin: -5 + 19 = 14 and 31 - 19 = 12.
    // LPtoDP adds it, DPtoLP subtracts it.
    EXPECT_EQ(dc.OffsetX(), 14);
    EXPECT_EQ(dc.OffsetY(), 12);
    EXPECT_EQ(dc.DPtoLP(CPoint{0, 0}), (LPoint{-14, -12}));
    EXPECT_EQ(dc.LPtoDP(LRect{-14, -12, 0, 0}), (CRect{0, 0, 14, 12}));
    EXPECT_EQ(dc.DPtoLP(CRect{1, 2, 3, 4}), (LRect{-13, -10, -11, -8}));
    // Pixels saturate rather than wrap.
    EXPECT_EQ(dc.LPtoDP(LRect{-(1LL << 40), 0, 1LL << 40, 0}).left, INT_MIN);
    EXPECT_EQ(dc.LPtoDP(LRect{-(1LL << 40), 0, 1LL << 40, 0}).right, INT_MAX);
}

// The two corners may come in either order. Sharing one x leaves a width of zero, which counts as
// empty although the height is 5.
TEST(ViewMapping, SpannedRectangleIsNormalised) {
    EXPECT_EQ(LRect::Spanned({5, -3}, {-2, 8}), (LRect{-2, -3, 5, 8}));
    EXPECT_EQ(LRect::Spanned({-2, 8}, {5, -3}), (LRect{-2, -3, 5, 8}));
    EXPECT_TRUE(LRect::Spanned({4, 4}, {4, 9}).IsRectEmpty());
}

// A zoom between two entries steps to its neighbours, 7 to 10 or 5. Outside the table the nearest
// end is the result, so even the floor of 4 is 5.
TEST(ZoomTable, StepsUpDownAndFloor) {
    struct Case {
        int zoom, up, down, floor;
    };
    const Case cases[] = {
        {100, 150, 90, 100},
        {5000, 5000, 4000, 5000},
        {1200, 1500, 1000, 1000},
        {5, 10, 5, 5},
        {7, 10, 5, 5},
        {4, 5, 5, 5},
        {9999, 5000, 5000, 5000},
        {150, 200, 100, 150},
        {0, 5, 5, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoomTableStepUp(c.zoom), c.up) << c.zoom;
        EXPECT_EQ(ZoomTableStepDown(c.zoom), c.down) << c.zoom;
        EXPECT_EQ(ZoomTableFloor(c.zoom), c.floor) << c.zoom;
    }
}

// Each side gives client * 100000 / (ppi * size), and the smaller of the two is lowered to a table
// zoom: 236 and 214 give 200.
TEST(ZoomTable, FitAllPicksTheLargestTableZoomThatFits) {
    struct Case {
        int ppi;
        CSize client;
        std::int64_t wd, hd;
        int zoom;
    };
    const Case cases[] = {
        {96, {800, 600}, 4000, 3000, 200},   // zx = zy = 208
        {96, {1000, 700}, 4400, 3400, 200},  // zx = 236, zy = 214
        {96, {800, 600}, 400, 400, 1500},    // an empty board: 2083 and 1562
        {96, {800, 600}, 4000000, 400, 5},   // below 5
        {96, {0, 0}, 400, 400, 5},          {192, {800, 600}, 4000, 3000, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitAllZoom(c.ppi, c.client, CDataRect{0, 0, c.wd, c.hd}), c.zoom)
            << c.client.cx << "x" << c.client.cy << " for " << c.wd << "x" << c.hd;
}

// The longer side measures side * ppi * zoom / 100000 pixels. The replacement is the table zoom at
// or below 30000 * 100000 / (ppi * side), but at least 5, so a huge board stays over the limit
// even after lowering.
TEST(ZoomTable, LimitKeepsTheDrawingWithinThirtyThousandPixels) {
    struct Case {
        std::int64_t wd, hd;
        int zoom;
        bool exceeds;
        int limited;
    };
    const Case cases[] = {
        {10000, 8000, 5000, true, 3000},  // 48000 > 30000, zl = 3125
        {40000, 30000, 1000, true, 700},  // 38400, zl = 781
        {8000, 10000, 5000, true, 3000},  // the longer side counts, whichever it is
        {31250, 400, 1000, false, 0},     // exactly 30000 is allowed
        {31260, 400, 1000, true, 900},    // 30009, zl = 989
        {400000000, 400, 5, true, 5},     // nothing smaller than 5
    };
    for (const Case& c : cases) {
        int limited = 0;
        EXPECT_EQ(ZoomExceedsLimit(96, c.zoom, CDataRect{0, 0, c.wd, c.hd}, limited), c.exceeds)
            << c.wd << "x" << c.hd << " at " << c.zoom;
        if (c.exceeds) {
            EXPECT_EQ(limited, c.limited) << c.wd << "x" << c.hd << " at " << c.zoom;
        }
    }
}

}  // namespace
}  // namespace tebo
