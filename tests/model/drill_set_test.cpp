/*
 * Checks that looking up a tool in a drill list gives the first entry with that number, here 315
 * rather than 500 for tool 2, and that a missing tool gives null or -1, not 0.
 */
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

}  // namespace
}  // namespace tebo
