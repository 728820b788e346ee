/*
 * Checks the serpentine order of CHoleSet::Sort: holes with the same coordinate on the chosen axis
 * form a line, lines follow in rising order, and the direction along them alternates, starting
 * upwards. Cases worked out by hand are compared as text, and pointers settle what text cannot
 * show, the order of equal holes. Random sets are checked against a slow search that works on
 * plain coordinates and never touches the list. A headless host is set up before each sort to
 * record messages; only an unknown axis on a set with holes may produce one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "hosts/script/headless_host.h"
#include "model/hole_set.h"
#include "model/model_test_util.h"

namespace tebo {
namespace {

using test::AddHoles;
using test::Describe;
using Holes = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The expected text starts with "T1" because the test builds its set with tool 1. GoogleTest finds
// PrintTo by itself and uses it to show the case.
struct SortCase {
    Holes holes;
    char axis;
    std::string sorted;
    friend void PrintTo(const SortCase& c, std::ostream* os) { *os << c.axis << ": " << c.sorted; }
};

class HoleSetSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(HoleSetSort, GivesTheSerpentineOrder) {
    const SortCase& c = GetParam();
    CHeadlessHost host;
    CHoleSet s(1);
    AddHoles(s, c.holes);
    s.Sort(c.axis);
    EXPECT_EQ(Describe(s), c.sorted);
    EXPECT_EQ(s.GetCount(), c.holes.size());
    EXPECT_TRUE(host.Transcript().empty());
}

const Holes kFive = {{10, 5}, {10, 1}, {20, 3}, {20, 7}, {30, 1}};

INSTANTIATE_TEST_SUITE_P(
    Cases, HoleSetSort,
    ::testing::Values(SortCase{kFive, 'x', "T1 (10,1) (10,5) (20,7) (20,3) (30,1)"},
                      SortCase{kFive, 'X', "T1 (10,1) (10,5) (20,7) (20,3) (30,1)"},
                      // lines y = 1, 3, 5, 7; the one-hole lines flip the direction too
                      SortCase{kFive, 'y', "T1 (10,1) (30,1) (20,3) (10,5) (20,7)"},
                      SortCase{kFive, 'Y', "T1 (10,1) (30,1) (20,3) (10,5) (20,7)"},
                      SortCase{{{100, 1}, {101, 1}, {101, 9}, {100, 9}},
                               'x',
                               "T1 (100,1) (100,9) (101,9) (101,1)"},
                      SortCase{{{0, 0}, {-5, 3}, {-5, -2}}, 'x', "T1 (-5,-2) (-5,3) (0,0)"},
                      // the third line is ascending again
                      SortCase{{{3, 2}, {2, 1}, {1, 2}, {3, 1}, {1, 1}, {2, 2}},
                               'x',
                               "T1 (1,1) (1,2) (2,2) (2,1) (3,1) (3,2)"},
                      SortCase{{}, 'x', "T1"}, SortCase{{{7, 7}}, 'y', "T1 (7,7)"}));

// Both holes at (5,5) look the same in the text, so their pointers are taken before the sort, from
// places 0 and 2, and looked for afterwards at 1 and 2.
TEST(HoleSetSortTest, EqualHolesKeepTheirOrder) {
    CHeadlessHost host;
    CHoleSet s(1);
    AddHoles(s, {{5, 5}, {5, 1}, {5, 5}});
    CHole* first = s.FindIndex(0);
    CHole* second = s.FindIndex(2);
    s.Sort('x');
    EXPECT_EQ(Describe(s), "T1 (5,1) (5,5) (5,5)");
    EXPECT_EQ(s.FindIndex(1), first);
    EXPECT_EQ(s.FindIndex(2), second);
    EXPECT_EQ(s.GetTail(), second);
    EXPECT_EQ(s.GetHead()->GetPrevNode(), nullptr);
    EXPECT_EQ(s.GetTail()->GetNextNode(), nullptr);
}

TEST(HoleSetSortTest, AnotherAxisIsRefusedOnlyWhenThereAreHoles) {
    CHeadlessHost host;
    CHoleSet empty(1);
    empty.Sort('z');
    EXPECT_TRUE(host.Transcript().empty());

    CHoleSet s(1);
    // Added in falling order, so a sort along either axis would show.
    AddHoles(s, {{2, 2}, {1, 1}});
    s.Sort('z');
    EXPECT_EQ(Describe(s), "T1 (2,2) (1,1)");
    EXPECT_EQ(host.Transcript(),
              std::vector<std::string>{test::Warning("Nepovolený parametr funkce CHoleSet::Sort")});
}

// The sort as the repeated minimum search it is described by, on (x, y, original index),
// to compare with on random sets full of equal coordinates.
struct Tagged {
    std::int32_t x, y;
    // Place in the unsorted set, the only thing that tells equal holes apart.
    std::size_t index;
};

// Takes the holes by value and uses them up line by line. By x, (0,1) (0,0) (1,0) (1,1) gives 1, 0
// for the rising line and 3, 2 for the falling one. The repeated passes are slow, but the sets
// here have at most 39 holes.
std::vector<std::size_t> ReferenceOrder(std::vector<Tagged> rest, bool byX) {
    const auto pri = [byX](const Tagged& h) { return byX ? h.x : h.y; };
    const auto sec = [byX](const Tagged& h) { return byX ? h.y : h.x; };
    std::vector<std::size_t> result;
    bool ascending = true;
    while (!rest.empty()) {
        std::int32_t v = pri(rest.front());
        for (const Tagged& h : rest) v = std::min(v, pri(h));
        std::vector<Tagged> line, kept;
        // Splitting in one forward pass keeps the input order within the line and within the rest,
        // on which the order of equal holes depends.
        for (const Tagged& h : rest) (pri(h) == v ? line : kept).push_back(h);
        rest = kept;
        while (!line.empty()) {
            std::int32_t w = sec(line.front());
            for (const Tagged& h : line) w = ascending ? std::min(w, sec(h)) : std::max(w, sec(h));
            std::vector<Tagged> left;
            // All holes at w leave in the same pass, first come first, in falling lines too.
            // Reversing a rising line instead would turn equal holes round.
            for (const Tagged& h : line) {
                if (sec(h) == w)
                    result.push_back(h.index);
                else
                    left.push_back(h);
            }
            line = left;
        }
        ascending = !ascending;
    }
    return result;
}

TEST(HoleSetSortTest, AgreesWithTheMinimumSearchOnRandomSets) {
    CHeadlessHost host;
    std::mt19937 random(12345);
    for (int round = 0; round < 200; ++round) {
        // The range grows from 9 values to 28 while the set grows from 0 to 39 holes, so equal
        // coordinates are common and empty sets are included.
        std::uniform_int_distribution<int> coordinate(-4, 4 + round % 20);
        std::vector<Tagged> holes(static_cast<std::size_t>(round % 40));
        for (std::size_t i = 0; i < holes.size(); ++i)
            holes[i] = {coordinate(random), coordinate(random), i};
        for (char axis : {'x', 'y'}) {
            CHoleSet s(1);
            for (const Tagged& h : holes) s.AddTail(new CHole(h.x, h.y));
            // Holes are added in index order, so a pointer's place in this copy is its Tagged
            // index. The copy must be made before Sort relinks the list.
            const std::vector<CHole*> original(s.begin(), s.end());
            s.Sort(axis);
            std::vector<std::size_t> order;
            for (CHole* h : s)
                order.push_back(static_cast<std::size_t>(
                    std::find(original.begin(), original.end(), h) - original.begin()));
            ASSERT_EQ(order, ReferenceOrder(holes, axis == 'x'))
                << "round " << round << " axis " << axis;
        }
    }
    EXPECT_TRUE(host.Transcript().empty());
}

}  // namespace
}  // namespace tebo
