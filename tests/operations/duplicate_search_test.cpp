// The holes the duplicate check finds, against the plain loop over every later hole of every
// kept one.
#include "operations/duplicate_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "operations/plain_loops.h"
#include "operations/point_patterns.h"

namespace tebo {
namespace {

using test::Pattern;
using test::PlainScan;

// Checks the distance test and the duplicate search on cases worked by hand, then the search on
// generated point patterns. The known answers are also demanded of the plain versions, so the
// reference is itself tested before the patterns rely on it. A search result has one entry for
// each point: kKept for a hole that stays, otherwise the index of the kept hole that found it.
constexpr std::uint32_t kKept = kKeptHole;
// The literal 2147483648 does not fit a 32-bit int, so the smallest value is reached by
// subtracting one from -kMax.
constexpr std::int32_t kMax = 2147483647, kMin = -kMax - 1;

// The bound is included: near is true when the points are exactly d apart, as (0, 0) and (3, 4)
// are at 5.
struct DistanceCase {
    const char* name;
    CPoint a, b;
    std::uint32_t d;
    bool near;
    friend void PrintTo(const DistanceCase& c, std::ostream* os) { *os << c.name; }
};

class Distance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(Distance, IsExactForEveryUnsignedDistance) {
    const DistanceCase& c = GetParam();
    EXPECT_EQ(WithinDistance(c.a, c.b, c.d), c.near);
    // Swapping the points flips the signs of both offsets, which must not change the answer.
    EXPECT_EQ(WithinDistance(c.b, c.a, c.d), c.near);
    EXPECT_EQ(test::PlainNear(c.a, c.b, c.d), c.near);
}

// The diagonal cases bracket 8² + 8² = 128, which lies between 11² = 121 and 12² = 144. From kMin
// to kMax is 4294967295, the largest unsigned 32-bit value, so one more unit on the other axis is
// already out of reach.
INSTANTIATE_TEST_SUITE_P(
    Cases, Distance,
    ::testing::Values(
        DistanceCase{"SameSpotAtZero", {7, -7}, {7, -7}, 0, true},
        DistanceCase{"OneApartAtZero", {7, -7}, {8, -7}, 0, false},
        DistanceCase{"ThreeFourFiveAtFive", {0, 0}, {3, 4}, 5, true},
        DistanceCase{"ThreeFourFiveAtFour", {0, 0}, {3, 4}, 4, false},
        DistanceCase{"DiagonalJustOutside", {0, 0}, {8, 8}, 11, false},
        DistanceCase{"DiagonalJustInside", {0, 0}, {8, 8}, 12, true},
        DistanceCase{"WholeWidthAtTheLargestD", {kMin, 5}, {kMax, 5}, 4294967295u, true},
        DistanceCase{"WholeWidthOneShort", {kMin, 5}, {kMax, 5}, 4294967294u, false},
        // dx² + dy² is twice D² and passes 2^64.
        DistanceCase{"CornerToCornerAtTheLargestD", {kMin, kMin}, {kMax, kMax}, 4294967295u, false},
        DistanceCase{"SquaresPastTwoToThe63", {kMin, 0}, {kMax, 1}, 4294967295u, false},
        DistanceCase{"LargeDSmallOffsets", {0, 0}, {3000000000 / 2, 1}, 3000000000u, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScanCase {
    const char* name;
    std::vector<CPoint> points;
    std::uint32_t d;
    std::vector<std::uint32_t> finder;
    friend void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }
};

class KnownScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(KnownScan, FindsWhatTheKeptHolesReach) {
    EXPECT_EQ(FindDuplicates(GetParam().points, GetParam().d), GetParam().finder);
    EXPECT_EQ(PlainScan(GetParam().points, GetParam().d), GetParam().finder);
}

// In the first case point 2 lies on point 0 and point 3 on point 1, hence the entries 0 and 1. In
// the case at the largest D, the corners on different axes are about 3037000500 apart and also
// within reach.
INSTANTIATE_TEST_SUITE_P(
    Cases, KnownScan,
    ::testing::Values(
        ScanCase{
            "ZeroFindsOnlyTheSameSpot", {{0, 0}, {1, 0}, {0, 0}, {1, 0}}, 0, {kKept, kKept, 0, 1}},
        ScanCase{"ThreeFourFive", {{0, 0}, {3, 4}}, 5, {kKept, 0}},
        ScanCase{"ThreeFourFiveTooFar", {{0, 0}, {3, 4}}, 4, {kKept, kKept}},
        // Only kept holes are references: the third is within D of the second only.
        ScanCase{"ChainFindsOnlyTheMiddle", {{0, 0}, {10, 0}, {20, 0}}, 10, {kKept, 0, kKept}},
        // The first kept hole in scan order that reaches a hole finds it.
        ScanCase{"EarliestReferenceFinds", {{10, 0}, {0, 0}, {5, 0}}, 5, {kKept, kKept, 0}},
        ScanCase{"EveryHoleOfTheBoardAtTheLargestD",
                 {{kMin, 0}, {kMax, 0}, {0, kMax}, {0, kMin}},
                 4294967295u,
                 {kKept, 0, 0, 0}},
        ScanCase{"Empty", {}, 50, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PatternCase {
    Pattern pattern;
    std::uint32_t d;
    friend void PrintTo(const PatternCase& c, std::ostream* os) {
        *os << test::PatternName(c.pattern) << " D " << c.d;
    }
};

class SameAsPlainScan : public ::testing::TestWithParam<PatternCase> {};

TEST_P(SameAsPlainScan, OnEveryPattern) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const auto points = test::MakePoints(GetParam().pattern, 1500, seed);
        EXPECT_EQ(FindDuplicates(points, GetParam().d), PlainScan(points, GetParam().d))
            << "seed " << seed;
    }
}

// The distances run from 0, where only coincident points match, to 4294967295, where a pair can be
// out of reach only if it differs on both axes.
std::vector<PatternCase> AllPatternCases() {
    std::vector<PatternCase> cases;
    for (Pattern p : test::kPatterns)
        for (std::uint32_t d : {0u, 1u, 5u, 12u, 50u, 700u, 100000000u, 4294967295u})
            cases.push_back({p, d});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Patterns, SameAsPlainScan, ::testing::ValuesIn(AllPatternCases()),
                         [](const auto& info) {
                             // GoogleTest wants unique names of letters and digits here, so
                             // pattern and distance are joined without the space that PrintTo
                             // uses.
                             return test::PatternName(info.param.pattern) + "D" +
                                    std::to_string(info.param.d);
                         });

}  // namespace
}  // namespace tebo
