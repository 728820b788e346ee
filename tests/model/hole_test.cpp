/*
 * Checks a single hole: its coordinates, the selection bit among its flags, and the test whether a
 * point hits it. Selection goes through the set that holds the hole, while the pick tolerance is
 * one value for all holes, so the tests that set it restore the old one.
 */
#include "model/hole.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "model/hole_set.h"

namespace tebo {
namespace {

// Stops the build when a new field pushes a hole past 32 bytes, which for a million holes is 32
// MB.
static_assert(sizeof(CHole) <= 32, "a million holes must stay small");

TEST(HoleTest, StartsUnselectedAndSelectionTouchesOnlyItsBit) {
    CHoleSet s(1);
    CHole* h = new CHole(3, 4);
    s.AddTail(h);
    EXPECT_EQ(h->m_x, 3);
    EXPECT_EQ(h->m_y, 4);
    EXPECT_EQ(h->m_flags, 0);
    EXPECT_FALSE(h->IsSelected());

    s.SelectHole(h, true);
    EXPECT_TRUE(h->IsSelected());
    EXPECT_EQ(h->m_flags, HOLE_SELECTED);

    // Deselecting must clear its own bit and leave 0x8000 standing.
    h->m_flags = 0x8000 | HOLE_SELECTED;
    s.SelectHole(h, false);
    EXPECT_FALSE(h->IsSelected());
    EXPECT_EQ(h->m_flags, 0x8000);

    const CHole marked(5, 6, 0x8000 | HOLE_SELECTED);
    EXPECT_TRUE(marked.IsSelected());
    EXPECT_EQ(marked.m_flags, 0x8000 | HOLE_SELECTED);
}

TEST(HoleTest, SetPickToleranceReturnsThePreviousValue) {
    const int original = CHole::SetPickTolerance(31);
    EXPECT_EQ(CHole::SetPickTolerance(7), 31);
    // Checks the 7 and restores the starting value in the same call.
    EXPECT_EQ(CHole::SetPickTolerance(original), 7);
}

// One point tried against one hole. The reach is the radius in whole units plus the tolerance, so
// 250 and 31 give 25 + 31 = 56.
struct HitCase {
    std::int32_t hx, hy;  // the hole
    int x, y;             // the point
    int radius;           // tenths of a data unit
    int tolerance;
    bool hit;
    friend void PrintTo(const HitCase& c, std::ostream* os) {
        *os << "hole (" << c.hx << "," << c.hy << ") point (" << c.x << "," << c.y << ") r "
            << c.radius << " t " << c.tolerance;
    }
};

class HoleHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HoleHitTest, MatchesTheDistanceRule) {
    const HitCase& c = GetParam();
    const int previous = CHole::SetPickTolerance(c.tolerance);
    CHole h(c.hx, c.hy);
    EXPECT_EQ(h.HitTest(c.x, c.y, c.radius), c.hit);
    CHole::SetPickTolerance(previous);
}

// Squares show the edge cases: 33 and 44 give 3025, which is 55 squared, while 34 and 44 give
// 3092. (250,250) hits although it is about 353 away, because the limit of 250 holds per axis. In
// 32 bits INT_MAX - INT_MIN would wrap to -1 and look like a near hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, HoleHitTest,
    ::testing::Values(
        // tolerance 31 and radius 250 reach 56 units; the boundary counts
        HitCase{1000, 1000, 1056, 1000, 250, 31, true},
        HitCase{1000, 1000, 1057, 1000, 250, 31, false},
        HitCase{1000, 1000, 1000, 944, 250, 31, true},
        HitCase{0, 0, 33, 44, 550, 0, true},   // 3-4-5 times 11: exactly 55
        HitCase{0, 0, 34, 44, 550, 0, false},  // just beyond
        HitCase{0, 0, 0, 0, 0, 0, true},       // zero reach still hits the centre
        HitCase{0, 0, 2, 1, 29, 0, false},     // 29 tenths truncate to 2 units
        HitCase{0, 0, 2, 0, 29, 0, true},
        // more than 250 units along one axis never hits, however large the hole
        HitCase{0, 0, 251, 0, 100000, 0, false}, HitCase{0, 0, 0, -251, 100000, 0, false},
        HitCase{0, 0, 250, 250, 100000, 0, true},
        // the subtraction would overflow in 32 bits
        HitCase{INT_MIN, 0, INT_MAX, 0, 100000, 0, false},
        HitCase{INT_MAX, INT_MIN, INT_MIN, INT_MAX, 100000, 0, false},
        HitCase{INT_MAX, INT_MAX, INT_MAX - 3, INT_MAX - 4, 50, 0, true}));

}  // namespace
}  // namespace tebo
