// The sort on large sets of every shape that matters to it (random, clustered, all on one
// point, all on one line, a lattice, coordinates spread over their whole range), compared
// with the order worked out by plain stable sorts: Sort keeps the hole objects, the sort with
// layout hands the same sequence of holes to the set's objects in memory order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "hosts/script/headless_host.h"
#include "model/hole_set.h"
#include "model/serpentine_reference.h"

namespace tebo {
namespace {

// One kind of board: hole gives the point for index i, drawing on the generator, the index, both
// or neither.
struct Shape {
    std::string name;
    std::function<std::pair<std::int32_t, std::int32_t>(std::mt19937&, int)> hole;
    int count;
};

std::vector<Shape> Shapes() {
    using R = std::mt19937;
    // Both ends are included, so uniform(r, 0, 40) can give 41 values.
    const auto uniform = [](R& r, int lo, int hi) {
        return std::uniform_int_distribution<std::int32_t>(lo, hi)(r);
    };
    return {
        {"random",
         [=](R& r, int) {
             return std::pair{uniform(r, 0, 100000), uniform(r, 0, 100000)};
         },
         20000},
        {"clustered",
         [=](R& r, int i) {
             // 7 and 5 share no factor, so the index runs through 35 centres. Hole 8 lies near
             // (9000, 39000).
             const int cx = (i % 7) * 9000, cy = (i % 5) * 13000;
             return std::pair{cx + uniform(r, 0, 40), cy + uniform(r, 0, 40)};
         },
         20000},
        {"coincident",
         [](R&, int) {
             // With every hole equal, the sort must return the list unchanged.
             return std::pair{31337, 4242};
         },
         5000},
        {"on one x line",
         [=](R& r, int) {
             // One line of 20000 holes for axis x, but a great many short lines for axis y. The
             // next shape turns this round.
             return std::pair{500, uniform(r, 0, 100000)};
         },
         20000},
        {"on one y line",
         [=](R& r, int) {
             return std::pair{uniform(r, 0, 100000), 777};
         },
         20000},
        {"lattice, shuffled",
         [=](R& r, int) {
             // 20000 holes on 10000 points, so many points hold several holes and the order of
             // equals matters.
             return std::pair{uniform(r, 0, 99) * 1000, uniform(r, 0, 99) * 1000};
         },
         20000},
        {"lattice, in rows",
         [](R&, int i) {
             // Fills a square of 150 by 150 with no point used twice; hole 151 is at (64, 64).
             return std::pair{(i % 150) * 64, (i / 150) * 64};
         },
         22500},
        {"negative and small",
         [=](R& r, int) {
             return std::pair{uniform(r, -3, 3), uniform(r, -3, 3)};
         },
         3000},
        {"whole range",
         [=](R& r, int i) {
             // Every third hole crowds into the corner of smallest x and largest y. Differences
             // between coordinates can then exceed 32 signed bits, so a sort that subtracts them
             // would go wrong.
             if (i % 3 == 0)
                 return std::pair{INT32_MIN + uniform(r, 0, 2), INT32_MAX - uniform(r, 0, 2)};
             return std::pair{uniform(r, INT32_MIN, INT32_MAX), uniform(r, INT32_MIN, INT32_MAX)};
         },
         5000},
    };
}

// A set of the shape, every hole object of it, and one hole in seven selected.
std::vector<CHole*> Fill(CHoleSet& s, const Shape& shape, unsigned seed) {
    // A fixed seed gives the same board on every run. Point and mark draw from one generator, so
    // an extra draw anywhere changes all the holes after it.
    std::mt19937 random(seed);
    for (int i = 0; i < shape.count; ++i) {
        auto [x, y] = shape.hole(random, i);
        s.AddTail(new CHole(x, y, random() % 7 == 0 ? HOLE_SELECTED : 0));
    }
    return {s.begin(), s.end()};
}

// A hole by value. The sort with layout moves values between objects, so a pointer no longer tells
// which hole is meant.
struct Seen {
    std::int32_t x, y;
    bool selected;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// Copies the values as they are at the time of the call; later changes to the holes do not reach
// the result.
std::vector<Seen> Sequence(const std::vector<CHole*>& holes) {
    std::vector<Seen> out;
    for (const CHole* h : holes) out.push_back({h->m_x, h->m_y, h->IsSelected()});
    return out;
}

// Compares pointers, not coordinates, so two equal holes that change places fail the test too.
TEST(HoleSetSortBoards, SortGivesTheReferenceOrderOfTheSameHoles) {
    CHeadlessHost host;
    unsigned seed = 1;
    for (const Shape& shape : Shapes())
        for (const char axis : {'x', 'y'}) {
            CHoleSet s(1);
            // The seed moves on for each shape and axis, so no two sorts in this test share one.
            const std::vector<CHole*> before = Fill(s, shape, seed++);
            const std::vector<CHole*> expected = test::SerpentineReference(before, axis == 'x');
            s.Sort(axis);
            const std::vector<CHole*> after(s.begin(), s.end());
            ASSERT_EQ(after.size(), expected.size());
            EXPECT_TRUE(after == expected) << shape.name << ", axis " << axis;
            EXPECT_EQ(s.GetHead(), expected.front());
            EXPECT_EQ(s.GetTail(), expected.back());
        }
    EXPECT_TRUE(host.Transcript().empty());
}

TEST(HoleSetSortBoards, LayOutGivesTheReferenceSequenceInMemoryOrder) {
    CHeadlessHost host;
    unsigned seed = 100;
    for (const Shape& shape : Shapes())
        for (const char axis : {'x', 'y'}) {
            CHoleSet s(1);
            std::vector<CHole*> before = Fill(s, shape, seed++);
            // A list order that is not memory order, as after an earlier sort.
            s.Sort(axis == 'x' ? 'y' : 'x');
            // Taken again after the first sort, since equal holes must keep the list order they
            // have now, not the one they were added in.
            before.assign(s.begin(), s.end());
            // The values must be copied before SortAndLayOut: before points at the very objects it
            // rewrites.
            const std::vector<Seen> expected =
                Sequence(test::SerpentineReference(before, axis == 'x'));
            s.SortAndLayOut(axis);
            const std::vector<CHole*> after(s.begin(), s.end());
            EXPECT_TRUE(Sequence(after) == expected) << shape.name << ", axis " << axis;
            // std::less orders any two pointers, while a plain < promises nothing for holes from
            // separate chunks of memory.
            EXPECT_TRUE(std::is_sorted(after.begin(), after.end(), std::less<CHole*>()))
                << shape.name << ": the list does not run through memory in order";
            std::vector<CHole*> objectsBefore = before, objectsAfter = after;
            // Ordered by address, both lists must name the same objects: the layout may reuse
            // holes but not replace them.
            std::sort(objectsBefore.begin(), objectsBefore.end(), std::less<CHole*>());
            std::sort(objectsAfter.begin(), objectsAfter.end(), std::less<CHole*>());
            EXPECT_TRUE(objectsAfter == objectsBefore) << shape.name << ": other hole objects";
            EXPECT_EQ(s.GetCount(), before.size());
            EXPECT_EQ(s.GetHead()->GetPrevNode(), nullptr);
            EXPECT_EQ(s.GetTail()->GetNextNode(), nullptr);
        }
    EXPECT_TRUE(host.Transcript().empty());
}

// Line x = 1 runs up and line x = 2 down, so (2,7) comes before the fives, which stay in the order
// they were added: unmarked, marked, unmarked.
TEST(HoleSetSortBoards, LayOutOfEqualHolesKeepsTheirMarksInOrder) {
    CHeadlessHost host;
    CHoleSet s(1);
    // Three holes on one point told apart by their marks only, in a descending line.
    s.AddTail(new CHole(1, 9));
    s.AddTail(new CHole(2, 5));
    s.AddTail(new CHole(2, 5, HOLE_SELECTED));
    s.AddTail(new CHole(2, 7));
    s.AddTail(new CHole(2, 5));
    s.SortAndLayOut('x');
    std::vector<Seen> expected = {
        {1, 9, false}, {2, 7, false}, {2, 5, false}, {2, 5, true}, {2, 5, false}};
    EXPECT_TRUE(Sequence({s.begin(), s.end()}) == expected);
}

// An empty set returns silently even for an unknown axis. With holes, the list keeps its order and
// exactly one message is recorded.
TEST(HoleSetSortBoards, LayOutRefusesAnotherAxisAndLeavesAnEmptySet) {
    CHeadlessHost host;
    CHoleSet empty(1);
    empty.SortAndLayOut('q');
    EXPECT_TRUE(host.Transcript().empty());
    CHoleSet s(1);
    s.AddTail(new CHole(2, 2));
    s.AddTail(new CHole(1, 1));
    s.SortAndLayOut('q');
    EXPECT_EQ(s.GetHead()->m_x, 2);
    EXPECT_EQ(s.GetTail()->m_x, 1);
    EXPECT_EQ(host.Transcript().size(), 1u);
}

}  // namespace
}  // namespace tebo
