#include "model/drill_set.h"

#include <gtest/gtest.h>

namespace tebo {
namespace {

TEST(DrillSetTest, LookupsTakeTheFirstDrillOfATool) {
    CDrillSet drills;
    EXPECT_EQ(drills.FindDrill(1), nullptr);
    EXPECT_EQ(drills.FindDiameter(1), -1);

    auto* first = new CDrill(2, 315);
    drills.AddTail(new CDrill(1, 310));
    drills.AddTail(first);
    drills.AddTail(new CDrill(2, 500));
    EXPECT_EQ(drills.FindDrill(2), first);
    EXPECT_EQ(drills.FindDiameter(2), 315);
    EXPECT_EQ(drills.FindDiameter(1), 310);
    EXPECT_EQ(drills.FindDrill(3), nullptr);
    EXPECT_EQ(drills.FindDiameter(3), -1);

    const CDrill blank;
    EXPECT_EQ(blank.m_tool, 0);
    EXPECT_EQ(blank.m_diameter, 0);
}

// The index follows the list through every way a drill leaves it: a tool's first drill gone,
// the next drill of that tool in list order is found; the last one gone, none is.
TEST(DrillSetTest, LookupsFollowTheListAsDrillsComeAndGo) {
    CDrillSet drills;
    auto* a = new CDrill(7, 100);
    auto* b = new CDrill(8, 200);
    auto* c = new CDrill(7, 300);
    auto* d = new CDrill(7, 400);
    for (CDrill* x : {a, b, c, d}) drills.AddTail(x);
    EXPECT_EQ(drills.FindDrill(7), a);

    drills.RemoveAt(c);  // not the first: the first stays
    EXPECT_EQ(drills.FindDrill(7), a);
    EXPECT_EQ(drills.RemoveHead(), a);  // the first: the next of its tool follows
    EXPECT_EQ(drills.FindDiameter(7), 400);
    drills.AddTail(c);  // back at the end: behind d
    EXPECT_EQ(drills.FindDrill(7), d);
    EXPECT_EQ(drills.RemoveTail(), c);
    drills.RemoveAt(d);
    EXPECT_EQ(drills.FindDrill(7), nullptr);
    EXPECT_EQ(drills.FindDrill(8), b);
    EXPECT_EQ(drills.GetCount(), 1u);

    drills.AddTail(a);
    drills.RemoveAll();  // unlinked, not destroyed
    EXPECT_EQ(drills.FindDrill(7), nullptr);
    EXPECT_EQ(drills.FindDrill(8), nullptr);
    drills.AddTail(c);
    drills.AddTail(b);
    EXPECT_EQ(drills.FindDiameter(7), 300);
    drills.DeleteAll();
    EXPECT_EQ(drills.FindDrill(7), nullptr);
    delete a;
    delete d;
}

// A table as large as a file can make: every tool is found, each with its own diameter.
TEST(DrillSetTest, EveryToolOfALargeTableIsFound) {
    constexpr int kTools = 200000;
    CDrillSet drills;
    for (int t = 1; t <= kTools; ++t) drills.AddTail(new CDrill(t, 2 * t));
    for (int t = 1; t <= kTools; ++t) ASSERT_EQ(drills.FindDiameter(t), 2 * t) << t;
    EXPECT_EQ(drills.FindDiameter(0), -1);
    EXPECT_EQ(drills.FindDiameter(kTools + 1), -1);
}

}  // namespace
}  // namespace tebo
