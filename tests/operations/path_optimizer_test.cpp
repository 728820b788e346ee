// The short drilling path: what it may and may not do to a tool's holes, on the kinds of
// boards where searches go wrong (ties, coincident holes, lines, lattices), and paths whose
// shortest length is known.
#include "operations/path_optimizer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <new>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "operations/drilling_order.h"

namespace tebo {
namespace {

std::vector<std::uint32_t> Identity(std::size_t n) {
    std::vector<std::uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    return order;
}

struct Board {
    std::string name;
    std::vector<CPoint> points;
};

std::vector<Board> Boards() {
    std::mt19937 random(11);
    auto uniform = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    std::vector<Board> boards;
    Board scattered{"scattered", {}};
    for (int i = 0; i < 3000; ++i)
        scattered.points.push_back({uniform(0, 200000), uniform(0, 150000)});
    boards.push_back(scattered);
    Board clustered{"clustered", {}};
    for (int c = 0; c < 20; ++c) {
        const int cx = uniform(-500000, 500000), cy = uniform(-500000, 500000);
        for (int i = 0; i < 100; ++i)
            clustered.points.push_back({cx + uniform(-300, 300), cy + uniform(-300, 300)});
    }
    boards.push_back(clustered);
    Board coincident{"coincident", std::vector<CPoint>(500, CPoint{1234, -77})};
    for (int i = 0; i < 40; ++i) coincident.points.push_back({uniform(0, 50) * 100, 0});
    boards.push_back(coincident);
    Board line{"line", {}};
    for (int i = 0; i < 1000; ++i) line.points.push_back({uniform(0, 3000) * 25, 5000});
    boards.push_back(line);
    Board lattice{"lattice", {}};
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 30; ++y) lattice.points.push_back({x * 100, y * 100});
    std::shuffle(lattice.points.begin(), lattice.points.end(), random);
    boards.push_back(lattice);
    Board extreme{"extreme", {}};
    for (int i = 0; i < 200; ++i)
        extreme.points.push_back({i % 2 ? INT32_MAX - uniform(0, 9) : INT32_MIN + uniform(0, 9),
                                  i % 3 ? INT32_MAX - uniform(0, 9) : INT32_MIN + uniform(0, 9)});
    boards.push_back(extreme);
    return boards;
}

// A connector row (three groups of four holes 197 apart, the groups 394 apart), 10 x 10 times
// at steps of 4128 and 2181 as a panel lays it out. Nearest first runs along each row and on
// to the next, which is as short as a path through them gets; the search, left to itself,
// joins the rows worse.
std::vector<CPoint> PanelOfRows() {
    std::vector<CPoint> points;
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            for (int k = 0; k < 12; ++k)
                points.push_back({2185 + (k + k / 4) * 197 + i * 4128, 12 + j * 2181});
    return points;
}

std::vector<CPoint> RandomPoints(int n) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> c(0, 1000000);
    std::vector<CPoint> points(n);
    for (CPoint& p : points) p = {c(random), c(random)};
    return points;
}

TEST(PathOptimizer, NeverLongerThanTheNearestNeighbourOrder) {
    std::vector<CPoint> shuffled = PanelOfRows();
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(2));
    for (const std::vector<CPoint>& points : {PanelOfRows(), shuffled}) {
        const std::int64_t nearest = PathLengthOf(points, NearestNeighbourOrder(points));
        EXPECT_LE(PathLengthOf(points, OptimizePath(points, Identity(points.size()))), nearest);
    }
}

TEST(PathOptimizer, NeverLongerThanAGivenOrderTheSearchCannotBetter) {
    std::vector<CPoint> shuffled = PanelOfRows();
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(2));
    for (const std::vector<CPoint>& points : {PanelOfRows(), shuffled}) {
        // Given in the nearest-neighbour order, as after a suboptimisation.
        const std::vector<std::uint32_t> given = NearestNeighbourOrder(points);
        EXPECT_LE(PathLengthOf(points, OptimizePath(points, given)), PathLengthOf(points, given));
    }
}

TEST(PathOptimizer, DrillsEveryHoleOnceNeverLongerAndTheSameEveryRun) {
    for (const Board& board : Boards()) {
        SCOPED_TRACE(board.name);
        const std::vector<std::uint32_t> given = Identity(board.points.size());
        const std::vector<std::uint32_t> order = OptimizePath(board.points, given);
        std::vector<std::uint32_t> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, given);
        EXPECT_LE(PathLengthOf(board.points, order), PathLengthOf(board.points, given));
        EXPECT_EQ(OptimizePath(board.points, given), order);
    }
}

TEST(PathOptimizer, ShortensAScatteredBoardFarBelowTheListOrder) {
    const Board board = Boards()[0];
    const std::vector<std::uint32_t> given = Identity(board.points.size());
    // A random order is about 0.52 x sqrt(n) times longer than a good path through the points.
    EXPECT_LT(PathLengthOf(board.points, OptimizePath(board.points, given)) * 20,
              PathLengthOf(board.points, given));
}

TEST(PathOptimizer, HolesAtOnePlaceFollowEachOtherInTheOrderGiven) {
    std::vector<CPoint> points = {{500, 0}, {100, 0}, {500, 0}, {300, 0}, {100, 0}, {500, 0}};
    const std::vector<std::uint32_t> given = {5, 4, 3, 2, 1, 0};
    EXPECT_EQ(OptimizePath(points, given), (std::vector<std::uint32_t>{4, 1, 3, 5, 2, 0}));
}

TEST(PathOptimizer, FindsTheShortestPathWhereItIsKnown) {
    // On a ray from the origin: outwards, as far as the farthest hole.
    std::vector<CPoint> ray;
    for (int i = 1; i <= 60; ++i) ray.push_back({(i * 37 % 60 + 1) * 30, (i * 37 % 60 + 1) * 40});
    EXPECT_EQ(PathLengthOf(ray, OptimizePath(ray, Identity(ray.size()))), 3000);
    // A few holes, solved exactly: nearest first would go (10,0), (-30,0), (100,0) = 180.
    std::vector<CPoint> few = {{100, 0}, {-30, 0}, {10, 0}};
    EXPECT_EQ(OptimizePath(few, Identity(3)), (std::vector<std::uint32_t>{1, 2, 0}));
    // A 9 x 8 lattice of pitch 100 from (100, 100): every leg at least a pitch, so the
    // shortest path is the first leg of 141 and 71 legs of 100.
    std::vector<CPoint> lattice;
    for (int y = 8; y >= 1; --y)
        for (int x = 9; x >= 1; --x) lattice.push_back({x * 100, y * 100});
    EXPECT_EQ(PathLengthOf(lattice, OptimizePath(lattice, Identity(lattice.size()))), 141 + 7100);
}

TEST(PathOptimizer, KeepsAnOrderThatIsAlreadyTheShortest) {
    std::vector<CPoint> points;
    for (int i = 1; i <= 200; ++i) points.push_back({i * 50, 0});
    EXPECT_EQ(OptimizePath(points, Identity(points.size())), Identity(points.size()));
}

TEST(PathOptimizer, StoppedAtOnceStillGivesEveryHoleAndNoLongerPath) {
    const Board board = Boards()[0];
    const std::vector<std::uint32_t> given = Identity(board.points.size());
    int calls = 0;
    const std::vector<std::uint32_t> order =
        OptimizePath(board.points, given, [&](const PathStatus&) { return ++calls < 2; });
    EXPECT_EQ(calls, 2);
    std::vector<std::uint32_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, given);
    EXPECT_LE(PathLengthOf(board.points, order), PathLengthOf(board.points, given));
}

TEST(PathOptimizer, TellsTheProgressWhileThePathIsBuiltThenWhileItIsSearched) {
    const std::vector<CPoint> points = RandomPoints(100000);
    const std::int64_t nearest = PathLengthOf(points, NearestNeighbourOrder(points));
    int building = 0, searching = 0;
    const std::vector<std::uint32_t> order =
        OptimizePath(points, Identity(points.size()), [&](const PathStatus& status) {
            // While the path is built, the length told is that of the order a stop would keep.
            ++(status.length >= nearest ? building : searching);
            return true;
        });
    EXPECT_GE(building, 50);
    EXPECT_GE(searching, 50);
    EXPECT_LT(PathLengthOf(points, order), nearest);
}

TEST(PathOptimizer, StoppedWhileThePathIsBuiltKeepsTheNearestNeighbourOrder) {
    const std::vector<CPoint> points = RandomPoints(100000);
    int calls = 0;
    const std::vector<std::uint32_t> order = OptimizePath(
        points, Identity(points.size()), [&](const PathStatus&) { return ++calls > 1; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(order, NearestNeighbourOrder(points));
}

TEST(PathOptimizer, TellsTheLengthAStopKeepsAndAShareOfTheWorkThatRisesToTheEnd) {
    const std::vector<CPoint> points = RandomPoints(20000);
    const std::int64_t given = PathLengthOf(points, Identity(points.size()));
    std::vector<PathStatus> told;
    const std::vector<std::uint32_t> order =
        OptimizePath(points, Identity(points.size()), [&](const PathStatus& status) {
            told.push_back(status);
            return true;
        });
    ASSERT_GE(told.size(), 100u);
    // The share never goes back and climbs all the way through the run, not only at its end.
    std::size_t past = 0;
    for (std::size_t i = 0; i < told.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(told[i].done, i == 0 ? 0.0 : told[i - 1].done);
        EXPECT_LE(told[i].done, 1.0);
        for (const double step : {0.1, 0.3, 0.5, 0.7, 0.9})
            if (told[i].done >= step && told[i].done < step + 0.1)
                past |= 1u << static_cast<int>(step * 10);
    }
    EXPECT_EQ(past, 0b1010101010u);
    // The length is never more than the order given, and at the end no less than the result.
    for (const PathStatus& s : told) EXPECT_LE(s.length, given);
    EXPECT_GE(told.back().length, PathLengthOf(points, order));

    // Stopped at a call, the order kept is as long as that call said, whether it came while
    // the path was built, while it was searched or while a kick was being repaired.
    for (const std::size_t at : {told.size() / 20, told.size() / 8, told.size() / 3,
                                 told.size() / 2, told.size() * 4 / 5, told.size()}) {
        SCOPED_TRACE(at);
        std::size_t calls = 0;
        const std::vector<std::uint32_t> kept = OptimizePath(
            points, Identity(points.size()), [&](const PathStatus&) { return ++calls < at; });
        ASSERT_EQ(calls, at);
        EXPECT_EQ(PathLengthOf(points, kept), told[at - 1].length);
    }
}

// The search takes at most 150 bytes a hole beyond the points it is given: in a child whose
// address space may grow by that much (and 4 MB for the rest), 200,000 holes find their
// path, no longer than the nearest-neighbour order.
TEST(PathOptimizer, TakesAtMostAHundredAndFiftyBytesAHole) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer cannot run under a limit of the address space";
#else
    constexpr std::size_t kHoles = 200000;
    const std::vector<CPoint> points = RandomPoints(static_cast<int>(kHoles));
    const std::vector<std::uint32_t> given = Identity(points.size());
    const std::int64_t nearest = PathLengthOf(points, NearestNeighbourOrder(points));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        rlimit limit{};
        limit.rlim_cur = pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + 150 * kHoles +
                         (std::size_t{4} << 20);
        limit.rlim_max = RLIM_INFINITY;
        if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(3);
        try {
            const std::vector<std::uint32_t> order = OptimizePath(points, given);
            ::_exit(order.size() == kHoles && PathLengthOf(points, order) <= nearest ? 0 : 1);
        } catch (const std::bad_alloc&) {
            ::_exit(2);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a wrong order, 2: out of memory, 3: no limit";
#endif
}

TEST(PathOptimizer, EmptyAndSingleSetsStayAsTheyAre) {
    EXPECT_TRUE(OptimizePath({}, {}).empty());
    EXPECT_EQ(OptimizePath({{5, 5}}, {0}), (std::vector<std::uint32_t>{0}));
}

}  // namespace
}  // namespace tebo
