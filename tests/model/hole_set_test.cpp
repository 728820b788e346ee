/*
 * Checks a hole set on its own: its defaults, bounds, path length, copying, the removal of holes
 * and the search for holes under a point. Bounds are compared after an explicit UpdateBounds, once
 * the holes are in. The settings and the pick tolerance are shared by the whole program, so a test
 * that changes one puts it back.
 */
#include "model/hole_set.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <vector>

#include "model/model_test_util.h"
#include "model/settings.h"

namespace tebo {
namespace {

using test::AddHoles;
using test::Describe;
using Holes = std::vector<std::pair<std::int32_t, std::int32_t>>;

class HoleSetTest : public ::testing::Test {};

TEST_F(HoleSetTest, ConstructorsGiveTheDocumentedDefaults) {
    // The default set takes the default hole colour, whatever the settings say.
    AppSettings().m_holeColor = RGB(1, 2, 3);
    CHoleSet byDefault;
    // Undoes the change at once, as later tests read the same settings object. The set already
    // built must not be affected by either value.
    AppSettings() = CSettings{};
    EXPECT_EQ(byDefault.m_color, RGB(0, 0, 255));
    EXPECT_EQ(byDefault.m_tool, 0);

    CHoleSet forTool(7);
    EXPECT_EQ(forTool.m_tool, 7);
    EXPECT_EQ(forTool.m_color, 0u);

    for (const CHoleSet* s : {&byDefault, &forTool}) {
        EXPECT_EQ(s->m_visible, 1);
        // Radii are in tenths of a data unit, so this is 25 units.
        EXPECT_EQ(s->m_radius, 250);
        EXPECT_EQ(s->m_minX, 0);
        EXPECT_EQ(s->m_maxX, 0);
        EXPECT_EQ(s->m_minY, 0);
        EXPECT_EQ(s->m_maxY, 0);
        EXPECT_TRUE(s->IsEmpty());
    }
}

struct BoundsCase {
    Holes holes;
    int minX, maxX, minY, maxY;
    friend void PrintTo(const BoundsCase& c, std::ostream* os) {
        *os << c.holes.size() << " holes";
    }
};

class HoleSetBounds : public ::testing::TestWithParam<BoundsCase> {};

// The set starts with bounds that fit none of the cases, so a result left over from before, or
// merely widened, shows up.
TEST_P(HoleSetBounds, CoverTheHoles) {
    const BoundsCase& c = GetParam();
    CHoleSet s(1);
    s.m_minX = s.m_maxX = s.m_minY = s.m_maxY = 99;  // stale values are replaced
    AddHoles(s, c.holes);
    s.UpdateBounds();
    EXPECT_EQ(s.m_minX, c.minX);
    EXPECT_EQ(s.m_maxX, c.maxX);
    EXPECT_EQ(s.m_minY, c.minY);
    EXPECT_EQ(s.m_maxY, c.maxY);
}

// A single hole gives equal minimum and maximum. For (-5,7) a search that began at 0 would report
// a maximum x of 0 and a minimum y of 0. With no holes the bounds are 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, HoleSetBounds,
    ::testing::Values(
        BoundsCase{{}, 0, 0, 0, 0}, BoundsCase{{{-5, 7}}, -5, -5, 7, 7},
        BoundsCase{{{10, 20}, {-3, 40}, {5, -8}}, -3, 10, -8, 40},
        BoundsCase{
            {{INT_MIN + 1, INT_MAX - 1}}, INT_MIN + 1, INT_MIN + 1, INT_MAX - 1, INT_MAX - 1}));

struct PathCase {
    Holes holes;
    std::int64_t length;
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << "length " << c.length; }
};

class HoleSetPath : public ::testing::TestWithParam<PathCase> {};

// The path starts at the origin and ends at the last hole: (3,4) alone costs 5, with no way back.
TEST_P(HoleSetPath, StartsAtTheOriginAndTruncatesEveryLeg) {
    const PathCase& c = GetParam();
    CHoleSet s(1);
    AddHoles(s, c.holes);
    EXPECT_EQ(s.PathLength(), c.length);
}

// For (0,1) and (1,2) the legs are 1 and 1.41, which is cut to 1, so the sum is 2. A repeated hole
// adds a leg of 0. The extreme case adds up to 6442450943.
INSTANTIATE_TEST_SUITE_P(
    Cases, HoleSetPath,
    ::testing::Values(PathCase{{}, 0}, PathCase{{{3, 4}}, 5}, PathCase{{{0, 1}, {1, 2}}, 2},
                      PathCase{{{-3, -4}, {-3, -4}}, 5},
                      // legs of the extreme coordinates are computed and summed without
                      // overflow: the path is longer than an int holds
                      PathCase{{{INT_MIN, 0}, {INT_MAX, 0}}, 2147483648LL + 4294967295LL}));

// The first call returns 0, the colour a set built for a tool starts with.
TEST_F(HoleSetTest, SetColorReturnsThePreviousColour) {
    CHoleSet s(1);
    EXPECT_EQ(s.SetColor(RGB(9, 8, 7)), 0u);
    EXPECT_EQ(s.SetColor(RGB(1, 1, 1)), RGB(9, 8, 7));
    EXPECT_EQ(s.m_color, RGB(1, 1, 1));
}

TEST_F(HoleSetTest, CopyFromTakesAttributesAndHolesButNoSelection) {
    CHoleSet src(4);
    src.m_color = RGB(10, 20, 30);
    src.m_radius = 157;
    src.m_visible = 0;
    AddHoles(src, {{1, 2}, {-3, 4}, {1, 2}});
    src.UpdateBounds();
    for (CHole* h : src) src.SelectHole(h, true);
    src.GetHead()->m_flags |= 0x100;  // no other bit travels either

    // Starts out with tool 0 and the default colour, so the values below can have come only from
    // the source.
    CHoleSet copy;
    copy.CopyFrom(src);
    EXPECT_EQ(Describe(copy), "T4 (1,2) (-3,4) (1,2)");
    EXPECT_EQ(copy.m_color, src.m_color);
    EXPECT_EQ(copy.m_radius, 157);
    EXPECT_EQ(copy.m_visible, 0);
    // UpdateBounds is not called on the copy; the bounds arrive with CopyFrom.
    EXPECT_EQ(copy.m_minX, -3);
    EXPECT_EQ(copy.m_maxX, 1);
    EXPECT_EQ(copy.m_minY, 2);
    EXPECT_EQ(copy.m_maxY, 4);
    for (const CHole* h : copy) EXPECT_EQ(h->m_flags, 0);
    // new holes, not shared ones
    EXPECT_NE(copy.GetHead(), src.GetHead());
}

// Both calls look for the hole in their own set first. Without that, DeleteHole would destroy a
// hole that the other set still links to.
TEST_F(HoleSetTest, DetachAndDeleteIgnoreHolesOfOtherSets) {
    CHoleSet s(1), other(2);
    AddHoles(s, {{1, 1}, {2, 2}, {3, 3}});
    AddHoles(other, {{9, 9}});
    CHole* foreign = other.GetHead();

    s.DetachHole(foreign);
    s.DeleteHole(foreign);
    s.DetachHole(nullptr);
    EXPECT_EQ(Describe(s), "T1 (1,1) (2,2) (3,3)");
    EXPECT_EQ(Describe(other), "T2 (9,9)");

    CHole* middle = s.FindIndex(1);
    // Detaching unlinks the hole without destroying it, so the caller must pass it on or delete
    // it.
    s.DetachHole(middle);
    EXPECT_EQ(Describe(s), "T1 (1,1) (3,3)");
    other.AddTail(middle);  // still alive: it goes to another set
    EXPECT_EQ(Describe(other), "T2 (9,9) (2,2)");

    s.DeleteHole(s.GetHead());
    EXPECT_EQ(Describe(s), "T1 (3,3)");
    s.DeleteAllHoles();
    EXPECT_TRUE(s.IsEmpty());
}

// The hole argument is both the place to continue after and the result: null starts at the head,
// and a hit is written back for the next call.
TEST_F(HoleSetTest, FindNextAtWalksTheHitsInListOrder) {
    const int previous = CHole::SetPickTolerance(0);
    CHoleSet s(1);
    s.m_radius = 100;  // 10 units
    // The reach is 10 units. (5,5) lies about 7.07 away, (10,0) exactly on the edge, which counts,
    // and (11,0) and (500,500) are outside.
    AddHoles(s, {{0, 0}, {500, 500}, {5, 5}, {10, 0}, {11, 0}});
    std::vector<CHole*> found;
    CHole* h = nullptr;
    while (s.FindNextAt(0, 0, h)) found.push_back(h);
    EXPECT_EQ(found, (std::vector<CHole*>{s.FindIndex(0), s.FindIndex(2), s.FindIndex(3)}));
    EXPECT_EQ(h, s.FindIndex(3));  // unchanged by the failing call

    // a hole of another set starts the search at the first hole
    CHoleSet other(2);
    AddHoles(other, {{0, 0}});
    h = other.GetHead();
    ASSERT_TRUE(s.FindNextAt(0, 0, h));
    EXPECT_EQ(h, s.GetHead());

    CHoleSet empty(3);
    h = nullptr;
    EXPECT_FALSE(empty.FindNextAt(0, 0, h));
    EXPECT_EQ(h, nullptr);
    CHole::SetPickTolerance(previous);
}

}  // namespace
}  // namespace tebo
