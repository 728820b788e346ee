/*
 * Checks a board as a list of hole sets: bounds merged over the sets, copying, path length,
 * visibility, colours and radii from a drill table, selection, and walks over sets and holes.
 * Boards are built from short descriptions and mostly compared as text, where a star marks a
 * selected hole. Bounds are refreshed by an explicit call after building. The pick tolerance
 * outlives a board, so the search test puts it back.
 */
#include "model/pcb.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <vector>

#include "model/drill_set.h"
#include "model/model_test_util.h"
#include "model/settings.h"

namespace tebo {
namespace {

using test::AddSets;
using test::Describe;
using test::SetDesc;

class PcbTest : public ::testing::Test {};

struct PcbBoundsCase {
    std::vector<SetDesc> sets;
    int minX, maxX, minY, maxY;
    friend void PrintTo(const PcbBoundsCase& c, std::ostream* os) {
        *os << c.sets.size() << " sets";
    }
};

class PcbBounds : public ::testing::TestWithParam<PcbBoundsCase> {};

// One call on the board must refresh the sets as well as the total, since the sets are not updated
// separately here.
TEST_P(PcbBounds, MergeOnlySetsWithHoles) {
    const PcbBoundsCase& c = GetParam();
    CPcb pcb;
    AddSets(pcb, c.sets);
    pcb.UpdateBounds();
    EXPECT_EQ(pcb.m_minX, c.minX);
    EXPECT_EQ(pcb.m_maxX, c.maxX);
    EXPECT_EQ(pcb.m_minY, c.minY);
    EXPECT_EQ(pcb.m_maxY, c.maxY);
    // every set was recomputed as well
    for (const CHoleSet* s : pcb) {
        // A separate set with the same holes gives the expected bounds, so the check holds for
        // whatever case is running.
        CHoleSet check(0);
        for (const CHole* h : *s) check.AddTail(new CHole(h->m_x, h->m_y));
        check.UpdateBounds();
        EXPECT_EQ(s->m_minX, check.m_minX);
        EXPECT_EQ(s->m_maxY, check.m_maxY);
    }
}

// In the last case the four limits come from different sets: -20 and 5 from the second, 15 and 30
// from the third. Two sets with the same tool number are both counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, PcbBounds,
    ::testing::Values(
        PcbBoundsCase{{}, 0, 0, 0, 0}, PcbBoundsCase{{{1, {}}, {2, {}}}, 0, 0, 0, 0},
        PcbBoundsCase{{{1, {{-5, 7}}}}, -5, -5, 7, 7},
        // the empty set does not pull the minima to 0
        PcbBoundsCase{{{1, {}}, {2, {{100, 200}, {300, 50}}}, {3, {}}}, 100, 300, 50, 200},
        PcbBoundsCase{{{1, {{10, 10}}}, {2, {{-20, 5}}}, {1, {{15, 30}}}}, -20, 15, 5, 30}));

TEST_F(PcbTest, RemoveAllSetsEmptiesTheBoardAndItsBounds) {
    CPcb pcb;
    AddSets(pcb, {{1, {{10, 10}}}, {2, {{20, 30}, {1, 1}}}});
    pcb.UpdateBounds();
    // The bounds must be back at 0 without another UpdateBounds.
    pcb.RemoveAllSets();
    EXPECT_TRUE(pcb.IsEmpty());
    EXPECT_EQ(pcb.m_minX, 0);
    EXPECT_EQ(pcb.m_maxX, 0);
    EXPECT_EQ(pcb.m_minY, 0);
    EXPECT_EQ(pcb.m_maxY, 0);
}

TEST_F(PcbTest, CopyFromKeepsSetsAndHolesButDropsTheSelection) {
    CPcb src;
    AddSets(src, {{3, {{1, 2}, {3, 4}}}, {3, {}}, {5, {{-7, 8}}}});
    src.UpdateBounds();
    // Colour, radius and visibility differ from the defaults here, so a copy that skipped one of
    // them would be noticed.
    src.GetHead()->m_color = RGB(5, 6, 7);
    src.GetHead()->m_radius = 157;
    src.GetTail()->m_visible = 0;
    for (CHoleSet* s : src)
        for (CHole* h : *s) s->SelectHole(h, true);

    CPcb copy;
    copy.CopyFrom(src);
    EXPECT_EQ(Describe(copy), "T3 (1,2) (3,4) | T3 | T5 (-7,8)");
    EXPECT_FALSE(copy.AnySelected());
    EXPECT_EQ(copy.GetCount(), 3u);  // two sets of tool 3 stay two sets
    EXPECT_EQ(copy.m_minX, -7);
    EXPECT_EQ(copy.m_maxX, 3);
    EXPECT_EQ(copy.m_minY, 2);
    EXPECT_EQ(copy.m_maxY, 8);
    EXPECT_EQ(copy.GetHead()->m_color, RGB(5, 6, 7));
    EXPECT_EQ(copy.GetHead()->m_radius, 157);
    // The bounds of the single set travel too, not just those of the board.
    EXPECT_EQ(copy.GetHead()->m_minX, 1);
    EXPECT_EQ(copy.GetTail()->m_visible, 0);
    EXPECT_TRUE(src.AnySelected());

    copy.CopyFrom(src);  // appends to what is there
    EXPECT_EQ(copy.GetCount(), 6u);
}

// Each set begins again at the origin: 5 for (3,4), 0 for the empty set, 1 + 1 for the two short
// legs and 10 for (6,8). Carrying on from the last hole of the set before would give another sum.
TEST_F(PcbTest, PathLengthStartsEverySetAtTheOrigin) {
    CPcb pcb;
    AddSets(pcb, {{1, {{3, 4}}}, {2, {}}, {3, {{0, 1}, {1, 2}}}, {4, {{6, 8}}}});
    EXPECT_EQ(pcb.PathLength(), 5 + 0 + 2 + 10);
    EXPECT_EQ(CPcb().PathLength(), 0);
}

TEST_F(PcbTest, ShowAndHideAllSets) {
    CPcb pcb;
    // One set is empty, as visibility must not depend on having holes.
    AddSets(pcb, {{1, {}}, {2, {{1, 1}}}});
    pcb.HideAllSets();
    for (const CHoleSet* s : pcb) EXPECT_EQ(s->m_visible, 0);
    pcb.ShowAllSets();
    for (const CHoleSet* s : pcb) EXPECT_EQ(s->m_visible, 1);
}

TEST_F(PcbTest, AnUndefinedSizeBeyondWhatARadiusHoldsGivesTheLargestRadius) {
    // The radius is five times the undefined size, being half of it in tenths. 429496729 gives
    // 2147483645, which still fits; one more would give 2147483650 and is held at INT32_MAX. The
    // negative size would give -2147483650 and stops at INT32_MIN.
    struct Case {
        std::int32_t size, radius;
    } cases[] = {{429496729, 2147483645},
                 {429496730, INT32_MAX},
                 {INT32_MAX, INT32_MAX},
                 {-429496730, INT32_MIN}};
    for (const Case& c : cases) {
        CSettings settings;
        settings.m_undefSize = c.size;
        CPcb pcb;
        AddSets(pcb, {{1, {}}});
        pcb.ApplyDrillTable(nullptr, settings);
        EXPECT_EQ(pcb.GetHead()->m_radius, c.radius) << c.size;
    }
}

TEST_F(PcbTest, ApplyDrillTableColoursAndSizesEverySet) {
    CSettings settings;
    settings.m_holeColor = RGB(0, 0, 200);
    settings.m_selColor = RGB(200, 200, 0);
    settings.m_undefSize = 40;
    CPcb pcb;
    AddSets(pcb, {{3, {}}, {9, {}}, {3, {}}, {4, {}}});
    // Hidden beforehand, to show below that applying the table leaves visibility alone.
    for (CHoleSet* s : pcb) s->m_visible = 0;

    // no drill table: every set is of an undefined tool
    pcb.ApplyDrillTable(nullptr, settings);
    // Without a table the sets take the selection colour and the radius 40 * 5 = 200.
    for (const CHoleSet* s : pcb) {
        EXPECT_EQ(s->m_color, RGB(200, 200, 0));
        EXPECT_EQ(s->m_radius, 200);
    }

    CDrillSet drills;
    // A drill diameter is already in tenths, so the radius is half of it: 315 gives 157.
    drills.AddTail(new CDrill(3, 315));
    // A negative diameter still counts as a defined tool and gets the hole colour. Halving cuts
    // towards zero, so -7 gives -3.
    drills.AddTail(new CDrill(4, -7));
    pcb.ApplyDrillTable(&drills, settings);
    std::vector<std::pair<COLORREF, int>> got;
    for (const CHoleSet* s : pcb) {
        got.emplace_back(s->m_color, s->m_radius);
        EXPECT_EQ(s->m_visible, 0);
    }
    // Tool 9 has no drill and falls back to the undefined colour and size; both sets of tool 3 get
    // the same result.
    EXPECT_EQ(got, (std::vector<std::pair<COLORREF, int>>{{RGB(0, 0, 200), 157},
                                                          {RGB(200, 200, 0), 200},
                                                          {RGB(0, 0, 200), 157},
                                                          {RGB(0, 0, 200), -3}}));
}

TEST_F(PcbTest, SelectionOperationsSeeHiddenSets) {
    CPcb pcb;
    AddSets(pcb, {{1, {{1, 1}, {2, 2}, {3, 3}}}, {2, {{4, 4}}}, {3, {{5, 5}, {6, 6}}}});
    EXPECT_FALSE(pcb.AnySelected());
    // The second set is hidden before its hole is selected, and that hole is the first one
    // selected, so AnySelected can be true only if it looks into hidden sets.
    pcb.FindIndex(1)->m_visible = 0;
    pcb.FindIndex(1)->SelectHole(pcb.FindIndex(1)->GetHead(), true);
    EXPECT_TRUE(pcb.AnySelected());

    pcb.GetHead()->SelectHole(pcb.GetHead()->FindIndex(0), true);
    pcb.GetHead()->SelectHole(pcb.GetHead()->FindIndex(2), true);
    pcb.GetTail()->SelectHole(pcb.GetTail()->GetTail(), true);
    EXPECT_EQ(Describe(pcb), "T1 (1,1)* (2,2) (3,3)* | T2 (4,4)* | T3 (5,5) (6,6)*");

    CPcb copy;
    copy.CopyFrom(pcb);
    // The copy arrives without a selection, so it is marked anew before clearing; the original
    // keeps its marks for the deletion below.
    for (CHoleSet* s : copy) s->SelectHole(s->GetHead(), true);
    copy.ClearSelection(false);
    EXPECT_FALSE(copy.AnySelected());

    pcb.DeleteSelected(RGB(1, 2, 3));
    // the emptied set stays with its tool and visibility
    EXPECT_EQ(Describe(pcb), "T1 (2,2) | T2 | T3 (5,5)");
    EXPECT_EQ(pcb.FindIndex(1)->m_visible, 0);
    EXPECT_FALSE(pcb.AnySelected());
}

// The callbacks here delete what they are handed, so the walk must know its next element before it
// makes the call.
TEST_F(PcbTest, ForEachHoleMayDestroyTheHoleItIsGiven) {
    CPcb pcb;
    AddSets(pcb, {{1, {{1, 1}, {2, 2}}}, {2, {}}, {3, {{3, 3}, {4, 4}}}});
    std::vector<int> visited;
    pcb.ForEachSet([&](CHoleSet* s) {
        for (CHole* h = s->GetHead(); h;) {
            // The link is stored in the hole itself and has to be read before the hole may be
            // destroyed.
            CHole* next = CHoleSet::GetNext(h);
            if (h->m_x % 2 == 0) s->DeleteHole(h);
            h = next;
        }
    });
    // The even ones, 2 and 4, are gone, which leaves one hole on either side of an empty set.
    EXPECT_EQ(Describe(pcb), "T1 (1,1) | T2 | T3 (3,3)");
    EXPECT_EQ(pcb.ForEachHole([&](CHole* h) {
        // Noted before the deletion, as the hole cannot be read afterwards.
        visited.push_back(h->m_x);
        for (CHoleSet* s : pcb)
            if (s->Find(h)) s->DeleteHole(h);
    }),
              0);
    // Both holes were visited although the first was destroyed during its own visit, and the empty
    // set between them did not end the walk.
    EXPECT_EQ(visited, (std::vector<int>{1, 3}));
    EXPECT_EQ(pcb.ForEachSet([&](CHoleSet* s) {
        // RemoveAt merely unlinks the set, so it has to be deleted here as well.
        pcb.RemoveAt(s);
        delete s;
    }),
              0);
    EXPECT_TRUE(pcb.IsEmpty());
}

// The set and the hole together mark the place reached: the search goes on after that hole and
// then into the following sets. Two nulls start it at the beginning.
TEST_F(PcbTest, FindNextAtYieldsEveryHoleUnderThePointOnceInBoardOrder) {
    const int previous = CHole::SetPickTolerance(31);
    CPcb pcb;
    AddSets(pcb, {{1, {{1056, 1000}, {1057, 1000}}},
                  {2, {}},
                  {3, {{1000, 1000}, {1251, 1000}, {1000, 1040}}},
                  {4, {{1000, 1000}}}});
    // Radius 250 and tolerance 31 reach 56 units from (1000,1000), so 1056 is hit and 1057 is not;
    // 1040 on the y axis is well inside.
    for (CHoleSet* s : pcb) s->m_radius = 250;
    pcb.GetTail()->m_visible = 0;  // hidden holes are found too

    std::vector<std::pair<CHoleSet*, CHole*>> hits;
    CHoleSet* s = nullptr;
    CHole* h = nullptr;
    while (pcb.FindNextAt(1000, 1000, s, h)) hits.emplace_back(s, h);
    const std::vector<std::pair<CHoleSet*, CHole*>> expected = {
        {pcb.FindIndex(0), pcb.FindIndex(0)->FindIndex(0)},
        {pcb.FindIndex(2), pcb.FindIndex(2)->FindIndex(0)},
        {pcb.FindIndex(2), pcb.FindIndex(2)->FindIndex(2)},
        {pcb.FindIndex(3), pcb.FindIndex(3)->FindIndex(0)}};
    // Four hits in board order, with the empty set passed over.
    EXPECT_EQ(hits, expected);
    EXPECT_EQ(s, pcb.FindIndex(3));  // left alone by the failing call
    EXPECT_EQ(h, pcb.FindIndex(3)->GetHead());

    CPcb empty;
    s = nullptr;
    h = nullptr;
    EXPECT_FALSE(empty.FindNextAt(0, 0, s, h));
    // a set of another board starts the search at the first set
    CPcb other;
    // This hole lies under the same point, but the search must not continue from a set that the
    // board does not contain.
    AddSets(other, {{9, {{1000, 1000}}}});
    s = other.GetHead();
    h = other.GetHead()->GetHead();
    ASSERT_TRUE(pcb.FindNextAt(1000, 1000, s, h));
    EXPECT_EQ(s, pcb.GetHead());
    CHole::SetPickTolerance(previous);
}

}  // namespace
}  // namespace tebo
