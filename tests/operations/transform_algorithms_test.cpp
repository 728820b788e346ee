// The algorithms of the coordinate transforms, called as they are, without a dialog: what
// they do to the holes, and that a refused one changes nothing and tells no one.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "hosts/script/headless_host.h"
#include "model/pcb.h"
#include "operations/edit_test_util.h"
#include "operations/transforms.h"

namespace tebo {
namespace {

using test::AddBoard;
using test::BoardSet;
using test::Text;

// One call of an algorithm on a board, with its return value and the board it must leave. For a
// refused call the expected text is the starting board again.
struct AlgorithmCase {
    const char* name;
    std::vector<BoardSet> board;
    // Takes a plain function such as MirrorHolesAboutX as well as a lambda that binds amounts or
    // first changes the bounds.
    std::function<bool(CPcb&)> run;
    bool done;
    const char* expected;
};

class TransformAlgorithm : public ::testing::TestWithParam<AlgorithmCase> {};

// Checks the return value, the holes and the silence together: telling the user of a refusal is
// left to the caller.
TEST_P(TransformAlgorithm, MovesEveryHoleOrNone) {
    CHeadlessHost host;  // a message, were one shown, would land in its transcript
    const AlgorithmCase& c = GetParam();
    CPcb pcb;
    AddBoard(pcb, c.board);
    EXPECT_EQ(c.run(pcb), c.done);
    EXPECT_EQ(Text(pcb), c.expected);
    EXPECT_TRUE(host.Transcript().empty());
}

// The second set is hidden, yet its hole supplies the largest x, 40, and the smallest y, -10, so
// the mirror results depend on hidden sets being part of the bounds.
const std::vector<BoardSet> kBoard = {{1, {{10, 20}, {-30, 5}}}, {2, {{40, -10}}, 0}};

INSTANTIATE_TEST_SUITE_P(
    Cases, TransformAlgorithm,
    ::testing::Values(AlgorithmCase{"Shift", kBoard, [](CPcb& p) { return ShiftHoles(p, 30, -5); },
                                    true, "T1 (40,15) (0,0) | T2 (70,-15)"},
                      AlgorithmCase{"ShiftPastTheLargestCoordinate",
                                    {{1, {{0, 0}, {INT_MAX - 5, 1}}}},
                                    [](CPcb& p) { return ShiftHoles(p, 6, 0); },
                                    false,
                                    "T1 (0,0) (2147483642,1)"},
                      AlgorithmCase{"ShiftBelowTheSmallestCoordinate",
                                    {{1, {{0, INT_MIN + 1}}}},
                                    [](CPcb& p) { return ShiftHoles(p, 0, -2); },
                                    false,
                                    "T1 (0,-2147483647)"},
                      // bounds -30..40 and -10..20
                      AlgorithmCase{"MirrorAboutX", kBoard, MirrorHolesAboutX, true,
                                    "T1 (10,-10) (-30,5) | T2 (40,20)"},
                      AlgorithmCase{"MirrorAboutY", kBoard, MirrorHolesAboutY, true,
                                    "T1 (0,20) (40,5) | T2 (-30,-10)"},
                      // with bounds that no longer take in every hole
                      AlgorithmCase{"MirrorPastTheLargestCoordinate",
                                    {{1, {{5, 0}, {-10, 0}}}},
                                    [](CPcb& p) {
                                        // The sum of these bounds is INT_MAX, so x = -10 would
                                        // land 10 past the largest coordinate.
                                        p.m_minX = 0;
                                        p.m_maxX = INT_MAX;
                                        return MirrorHolesAboutY(p);
                                    },
                                    false,
                                    "T1 (5,0) (-10,0)"},
                      AlgorithmCase{"ScaleRoundsHalfUp", kBoard,
                                    [](CPcb& p) { return ScaleHoles(p, 1.5f, 0.5f); }, true,
                                    "T1 (15,10) (-44,3) | T2 (60,-4)"},
                      AlgorithmCase{"ScalePastTheLargestCoordinate",
                                    {{1, {{1, 1}, {INT_MAX / 2 + 1, 1}}}},
                                    [](CPcb& p) { return ScaleHoles(p, 2.0f, 1.0f); },
                                    false,
                                    "T1 (1,1) (1073741824,1)"}),
    [](const ::testing::TestParamInfo<AlgorithmCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tebo
