// The drilling order of suboptimisation against the plain loop that tries every remaining
// hole at every step.
#include "operations/drilling_order.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "operations/plain_loops.h"
#include "operations/point_patterns.h"

namespace tebo {
namespace {

using test::Pattern;
using test::PlainOrder;

struct OrderCase {
    const char* name;
    std::vector<CPoint> points;
    std::vector<std::uint32_t> order;
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class KnownOrder : public ::testing::TestWithParam<OrderCase> {};

// A 5 x 5 lattice at 10 mils, listed from (40, 40) backwards: from most points two
// neighbours tie at 1, some of them in different leaves of the search.
std::vector<CPoint> ReversedLattice() {
    std::vector<CPoint> points;
    for (int y = 40; y >= 0; y -= 10)
        for (int x = 40; x >= 0; x -= 10) points.push_back({x, y});
    return points;
}

// (5, 5), then (100, 0) and (0, 100) in the order asked, then 9 holes at -1000, -2000 ...
// and 11 at 1000, 2000 ... on the X axis. The tree puts (5, 5) in one leaf with (0, 100) and
// (100, 0) in another, so their tie at 81 from (5, 5) is decided across leaves; from
// (0, 100) the holes at -1000 and 1000 tie at 10100.
std::vector<CPoint> TripleAmongFarHoles(bool alongXFirst) {
    std::vector<CPoint> points{{5, 5}, {100, 0}, {0, 100}};
    if (!alongXFirst) std::swap(points[1], points[2]);
    for (int k = 1; k <= 9; ++k) points.push_back({-1000 * k, 0});
    for (int k = 1; k <= 11; ++k) points.push_back({1000 * k, 0});
    return points;
}

TEST_P(KnownOrder, IsTheNearestNeighbourTourWithListOrderOnTies) {
    EXPECT_EQ(NearestNeighbourOrder(GetParam().points), GetParam().order);
    EXPECT_EQ(PlainOrder(GetParam().points), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KnownOrder,
    ::testing::Values(
        // From (5, 5) both others are at 9² + 0² = 81: the first in the list wins.
        OrderCase{"TieAfterTheFirstPick", {{5, 5}, {100, 0}, {0, 100}}, {0, 1, 2}},
        OrderCase{"TieAfterTheFirstPickOtherListOrder", {{0, 100}, {5, 5}, {100, 0}}, {1, 0, 2}},
        // (9, 0) and (0, 3) are both 0 from the origin.
        OrderCase{"OffsetsBelowTenTie", {{9, 0}, {0, 3}}, {0, 1}},
        OrderCase{"OffsetsBelowTenTieOtherListOrder", {{0, 3}, {9, 0}}, {0, 1}},
        // Truncation toward zero: -19 / 10 is -1, as near as 19 / 10.
        OrderCase{"NegativeOffsetsTruncateTowardZero", {{19, 0}, {-19, 0}, {-20, 0}}, {0, 1, 2}},
        OrderCase{"Single", {{70000, -3}}, {0}}, OrderCase{"Empty", {}, {}},
        // 50000² does not fit 32 bits; a 32-bit metric would wrap and go there first.
        OrderCase{"OffsetsBeyond32BitSquares", {{500000, 0}, {400000, 0}}, {1, 0}},
        OrderCase{"CornersOfTheCoordinates",
                  {{2147483647, 2147483647}, {-2147483647 - 1, -2147483647 - 1}, {1000, 0}},
                  {2, 0, 1}},
        // Up the left column, where (0, 10) comes before (10, 0), then back and forth.
        OrderCase{"LatticeTiesAcrossLeaves", ReversedLattice(), {24, 19, 14, 9,  4,  3,  2,  1,  0,
                                                                 5,  6,  7,  8,  13, 12, 11, 10, 15,
                                                                 16, 17, 18, 23, 22, 21, 20}},
        OrderCase{
            "TieAfterTheFirstPickAcrossLeaves",
            TripleAmongFarHoles(true),
            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
        // (0, 100) now stands first and goes first; from (100, 0) the right is nearer.
        OrderCase{
            "TieAfterTheFirstPickAcrossLeavesOtherListOrder",
            TripleAmongFarHoles(false),
            {0, 1, 2, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 3, 4, 5, 6, 7, 8, 9, 10, 11}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PatternCase {
    Pattern pattern;
    int n;
    friend void PrintTo(const PatternCase& c, std::ostream* os) {
        *os << test::PatternName(c.pattern) << " n " << c.n;
    }
};

class SameAsPlainLoop : public ::testing::TestWithParam<PatternCase> {};

TEST_P(SameAsPlainLoop, OnEveryPattern) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const auto points = test::MakePoints(GetParam().pattern, GetParam().n, seed);
        EXPECT_EQ(NearestNeighbourOrder(points), PlainOrder(points)) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, SameAsPlainLoop,
    ::testing::Values(PatternCase{Pattern::Random, 1500}, PatternCase{Pattern::Clustered, 1500},
                      PatternCase{Pattern::Coincident, 600}, PatternCase{Pattern::Collinear, 1500},
                      PatternCase{Pattern::Lattice, 1500}, PatternCase{Pattern::Extreme, 1500},
                      PatternCase{Pattern::Random, 7}, PatternCase{Pattern::Lattice, 9}),
    [](const auto& info) {
        return test::PatternName(info.param.pattern) + std::to_string(info.param.n);
    });

TEST(DrillingOrderReport, CountsUpToEveryHoleAndEndsWithTheTotal) {
    const auto points = test::MakePoints(Pattern::Random, 10000, 3);
    std::vector<std::size_t> told;
    NearestNeighbourOrder(points, [&](std::size_t placed) { told.push_back(placed); });
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), points.size());
    for (std::size_t i = 1; i < told.size(); ++i) EXPECT_LT(told[i - 1], told[i]);
    EXPECT_LT(told.size(), points.size() / 100) << "reported far too often";
}

}  // namespace
}  // namespace tebo
