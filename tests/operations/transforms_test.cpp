// The coordinate transforms and their dialogs, on boards built in memory and dialogs driven
// through the headless host.
#include "operations/transforms.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "hosts/script/headless_host.h"
#include "model/pcb.h"
#include "model/settings.h"
#include "operations/correct_dlg.h"
#include "operations/edit_test_util.h"
#include "support/transcript.h"

namespace tebo {
namespace {

using test::AddBoard;
using test::BoardSet;
using test::Bounds;
using test::Message;
using test::Text;

// The message for any transform whose result leaves the coordinate range; the tests below compare
// whole message lists with it.
const std::string kRefused = Message("exclamation", "OK", test::kOutOfRange, "OK");

class Transforms : public ::testing::Test {
  protected:
    // The settings are shared by the whole process, so each test puts them back to their defaults
    // first.
    void SetUp() override { AppSettings() = CSettings{}; }

    std::vector<std::string> Messages() const { return test::MessageLines(host.Transcript()); }
    // Queues a shift dialog that records its controls, types the texts and presses OK.
    void QueueShift(const std::string& x, const std::string& y, bool mm = false) {
        // The callback runs later, when the dialog opens, so it copies the texts instead of
        // keeping references to the arguments. Control 1112 is X and 1113 is Y, radio 1115 selects
        // 0.01 mm, and button 1 is OK.
        host.QueueDialog(165, [=, this](CHeadlessDialog& d) {
            opened = d.Describe();
            d.Set(1112, x);
            d.Set(1113, y);
            if (mm) d.Radio(1115);
            d.Click(1);
            // Taken after OK, so that a test can see what the dialog wrote back into its fields
            // before closing.
            closed = d.Describe();
        });
    }
    void QueueCorrection(const std::string& x, const std::string& y) {
        // In this dialog X is control 1144 and Y is 1143, so the numbers run against the order of
        // the axes.
        host.QueueDialog(170, [=](CHeadlessDialog& d) {
            d.Set(1144, x);
            d.Set(1143, y);
            d.Click(1);
        });
    }

    CHeadlessHost host;
    CPcb pcb;
    // The controls of the last shift or correction dialog, one line each, as it opened and after
    // its OK.
    std::vector<std::string> opened, closed;
};

// The hidden set and the empty one take part too; the empty one must simply survive.
TEST_F(Transforms, SwapExchangesTheCoordinatesOfEveryHoleHiddenSetsIncluded) {
    AddBoard(pcb, {{1, {{1, 2}, {-3, 40}}}, {2, {{5, 5}}, 0}, {3, {}}});
    pcb.SwapXY();
    EXPECT_EQ(Text(pcb), "T1 (2,1) (40,-3) | T2 (5,5) | T3");
    // The order is min x, min y, max x, max y. Recomputed bounds would read "2 -3 40 5" after the
    // swap.
    EXPECT_EQ(Bounds(pcb), "-3 2 5 40");  // as before: the transforms never recompute them
}

struct MirrorCase {
    const char* name;
    std::vector<BoardSet> board;
    int minX, minY, maxX, maxY;  // the bounds as held when the mirror starts
    // True flips the y coordinates, false the x coordinates.
    bool aboutX;
    const char* expected;
};

// The fixture is already a ::testing::Test, so only the parameter interface is added to it.
class Mirror : public Transforms, public ::testing::WithParamInterface<MirrorCase> {};

// A mirror maps each coordinate v to min + max - v, with the bounds taken from the board's fields
// and not from the holes.
TEST_P(Mirror, FlipsAboutTheCentreOfTheBoundsAsHeld) {
    const MirrorCase& c = GetParam();
    AddBoard(pcb, c.board);
    // The bounds are set after the holes are added, because adding a board leaves bounds of its
    // own that would replace these.
    pcb.m_minX = c.minX;
    pcb.m_minY = c.minY;
    pcb.m_maxX = c.maxX;
    pcb.m_maxY = c.maxY;
    const std::string before = Text(pcb);
    EXPECT_TRUE(c.aboutX ? pcb.MirrorAboutX() : pcb.MirrorAboutY());
    EXPECT_EQ(Text(pcb), c.expected);
    // Without another edit in between, a second mirror restores every coordinate.
    EXPECT_TRUE(c.aboutX ? pcb.MirrorAboutX() : pcb.MirrorAboutY());
    // Holds because the bounds do not change in between: with s = min + max, s - (s - v) is v
    // again.
    EXPECT_EQ(Text(pcb), before);
    EXPECT_TRUE(Messages().empty());
}

// In EdgesSwapAboutX the hidden hole's y = 12 becomes 10 + 20 - 12 = 18. StaleBounds gives 0 + 100
// - 10 = 90, although the only hole lies at 10. In WholeRange the sum of the bounds is -1, so the
// two ends of the range change places exactly.
INSTANTIATE_TEST_SUITE_P(
    Cases, Mirror,
    ::testing::Values(MirrorCase{"EdgesSwapAboutX",
                                 {{1, {{0, 10}, {5, 20}, {7, 15}}}, {2, {{9, 12}}, 0}},
                                 0,
                                 10,
                                 9,
                                 20,
                                 true,
                                 "T1 (0,20) (5,10) (7,15) | T2 (9,18)"},
                      MirrorCase{"EdgesSwapAboutY",
                                 {{1, {{-5, 1}, {5, 2}, {3, 3}}}},
                                 -5,
                                 1,
                                 5,
                                 3,
                                 false,
                                 "T1 (5,1) (-5,2) (-3,3)"},
                      // Stale bounds are used as they stand.
                      MirrorCase{"StaleBounds", {{1, {{10, 0}}}}, 0, 0, 100, 0, false, "T1 (90,0)"},
                      // The sum of the bounds exceeds 32 bits; the results do not.
                      MirrorCase{"WideBounds",
                                 {{1, {{2000000000, 0}, {2100000000, 0}}}},
                                 2000000000,
                                 0,
                                 2100000000,
                                 0,
                                 false,
                                 "T1 (2100000000,0) (2000000000,0)"},
                      MirrorCase{"WholeRange",
                                 {{1, {{INT_MIN, 0}, {INT_MAX, 0}}}},
                                 INT_MIN,
                                 0,
                                 INT_MAX,
                                 0,
                                 false,
                                 "T1 (2147483647,0) (-2147483648,0)"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Transforms, MirrorWhoseResultWouldNotFitIsRefusedAndChangesNothing) {
    // A hole outside the held bounds (moved without recomputing them) would leave the range.
    AddBoard(pcb, {{1, {{5, 5}, {-10, INT_MIN}}}});
    // With 0 and INT_MAX on both axes, x = -10 would become INT_MAX + 10, and y = INT_MIN would go
    // further still. The first hole would fit either way, so finding it unmoved shows that the
    // check covers every hole before any is changed.
    pcb.m_minX = 0;
    pcb.m_maxX = INT_MAX;
    pcb.m_minY = 0;
    pcb.m_maxY = INT_MAX;
    EXPECT_FALSE(pcb.MirrorAboutY());
    EXPECT_FALSE(pcb.MirrorAboutX());
    EXPECT_EQ(Text(pcb), "T1 (5,5) (-10,-2147483648)");
    // One message for each refused mirror. The board's methods show it; the algorithms beneath
    // them only return false.
    EXPECT_EQ(Messages(), (std::vector<std::string>{kRefused, kRefused}));
}

// SHIFT_TO_ORIGIN asks for initial values that bring the lowest corner to (0,0): the minimum is
// (1500,-200), so the dialog offers -1500 and 200. Accepted as they stand, they move the hidden
// (2000,-100) to (500,100) with the rest.
TEST_F(Transforms, ShiftToOriginStartsWithMinusTheMinimumAndMovesTheCorner) {
    AddBoard(pcb, {{1, {{1500, -200}, {1700, 300}}}, {2, {{2000, -100}}, 0}});
    host.QueueDialog(165, [this](CHeadlessDialog& d) {
        opened = d.Describe();
        // The field turns down a typed minus, yet it can hold the negative value the program
        // itself put there.
        EXPECT_FALSE(d.Set(1112, "-5"));  // a minus sign cannot be typed
        d.Click(1);
    });
    EXPECT_TRUE(pcb.Shift(CPcb::SHIFT_TO_ORIGIN, CPcb::SHIFT_TO_ORIGIN));
    EXPECT_EQ(opened[1], "  control 1112 edit \"-1500\"");
    EXPECT_EQ(opened[3], "  control 1113 edit \"200\"");
    EXPECT_EQ(opened[5], "  control 1114 radio \"     miles\" checked");
    EXPECT_EQ(opened.back(), "  focus 1112 selected \"-1500\"");
    EXPECT_EQ(Text(pcb), "T1 (0,0) (200,500) | T2 (500,100)");
}

// Zeros passed as initial values are taken literally and do not ask for a shift to the origin. The
// typed 7 and 8 then replace them.
TEST_F(Transforms, ShiftGivenInitialValuesOpensWithThem) {
    AddBoard(pcb, {{1, {{10, 20}}}});
    QueueShift("7", "8");
    EXPECT_TRUE(pcb.Shift(0, 0));
    EXPECT_EQ(opened[1], "  control 1112 edit \"0\"");
    EXPECT_EQ(opened[3], "  control 1113 edit \"0\"");
    EXPECT_EQ(Text(pcb), "T1 (17,28)");
}

// Minus the smallest int is 2147483648, which no int can hold, so the offer stops at the largest
// int, one short of the origin.
TEST_F(Transforms, ShiftFromTheLowestCoordinateOffersTheLargestShift) {
    AddBoard(pcb, {{1, {{INT_MIN, 0}}}});
    host.QueueDialog(165, [this](CHeadlessDialog& d) {
        opened = d.Describe();
        // Button 2 is Cancel: only the offered value matters here.
        d.Click(2);
    });
    EXPECT_TRUE(pcb.Shift(CPcb::SHIFT_TO_ORIGIN, CPcb::SHIFT_TO_ORIGIN));
    EXPECT_EQ(opened[1], "  control 1112 edit \"2147483647\"");
}

struct UnitsCase {
    const char* x;
    const char* y;
    std::int32_t mx, my;  // mils applied
};

class ShiftInHundredths : public Transforms, public ::testing::WithParamInterface<UnitsCase> {};

// The result is hundredths × 0.3937 + 0.49, cut to an integer: 1000 gives 393.7 + 0.49 = 394.19,
// so 394. On OK the fields are rewritten in mils and the radio goes back to mils, so the texts and
// the unit still agree.
TEST_P(ShiftInHundredths, AreConvertedToMilsAndShownBeforeClosing) {
    const UnitsCase& c = GetParam();
    // A single hole at the origin ends up at the very amounts of the shift.
    AddBoard(pcb, {{1, {{0, 0}}}});
    QueueShift(c.x, c.y, true);
    EXPECT_TRUE(pcb.Shift(0, 0));
    EXPECT_EQ(Text(pcb), "T1 (" + std::to_string(c.mx) + "," + std::to_string(c.my) + ")");
    EXPECT_EQ(closed[1], "  control 1112 edit \"" + std::to_string(c.mx) + "\"");
    EXPECT_EQ(closed[3], "  control 1113 edit \"" + std::to_string(c.my) + "\"");
    EXPECT_EQ(closed[5], "  control 1114 radio \"     miles\" checked");
    EXPECT_EQ(closed[6], "  control 1115 radio \"0.01 mm\" unchecked");
}

INSTANTIATE_TEST_SUITE_P(Cases, ShiftInHundredths,
                         ::testing::Values(UnitsCase{"1000", "2", 394, 1},  // 394.19, 1.2774
                                           UnitsCase{"0", "1", 0, 0},       // 0.49, 0.8837
                                           UnitsCase{"2", "3", 1, 1},       // 1.2774, 1.6711
                                           UnitsCase{"2147483647", "254", 845464312, 100}));

// Negative amounts cannot be typed, so the conversion is called directly. The 0.49 is added
// whatever the sign, before cutting toward zero: -1500 gives -590.55 + 0.49 = -590.06, so -590,
// and -3 gives -0.69, so 0.
TEST(ShiftConversion, TruncatesTowardZeroAndAlwaysFits) {
    struct {
        std::int32_t hundredths, mils;
    } const cases[] = {{-1500, -590}, {-1, 0}, {-2, 0}, {-3, 0}, {-10, -3}, {INT_MIN, -845464311}};
    for (auto c : cases) {
        // Any value that is no expected result will do: it shows up if the call returns true
        // without writing its output.
        std::int32_t mils = 12345;
        ASSERT_TRUE(HundredthsMmToMils(c.hundredths, mils)) << c.hundredths;
        EXPECT_EQ(mils, c.mils) << c.hundredths;
    }
}

// One text is empty and the other is too large for 32 bits; both get the same message, and the
// field comes back selected with the text as typed.
TEST_F(Transforms, ShiftFieldThatIsNotAnIntegerGetsTheFrameworkMessageAndStaysOpen) {
    AddBoard(pcb, {{1, {{5, 5}}}});
    for (const char* bad : {"", "99999999999"}) {
        // Each pass expects exactly one message, so those of the pass before are dropped.
        host.ClearTranscript();
        host.QueueDialog(165, [&](CHeadlessDialog& d) {
            d.Set(1113, bad);
            d.Click(1);
            EXPECT_TRUE(d.IsOpen());
            opened = d.Describe();
            d.Set(1113, "1");
            d.Click(1);
        });
        EXPECT_TRUE(pcb.Shift(0, 0));
        EXPECT_EQ(opened.back(), std::string("  focus 1113 selected \"") + bad + "\"");
        EXPECT_EQ(
            Messages(),
            (std::vector<std::string>{Message("exclamation", "OK", "Zadejte celé číslo.", "OK")}));
    }
    // Both passes end with an accepted shift of 1 in y on the same board, hence 5 + 1 + 1 = 7.
    EXPECT_EQ(Text(pcb), "T1 (5,7)");
}

TEST_F(Transforms, CancelledShiftChangesNothing) {
    AddBoard(pcb, {{1, {{5, 5}}}});
    host.QueueDialog(165, [](CHeadlessDialog& d) {
        d.Set(1112, "100");
        d.Click(2);
    });
    // Cancelling still returns true; false is kept for a shift that was refused.
    EXPECT_TRUE(pcb.Shift(CPcb::SHIFT_TO_ORIGIN, CPcb::SHIFT_TO_ORIGIN));
    EXPECT_EQ(Text(pcb), "T1 (5,5)");
}

TEST_F(Transforms, ShiftBeyondTheCoordinateRangeIsRefusedAndChangesNothing) {
    AddBoard(pcb, {{1, {{0, 0}, {2147483000, 0}}}, {2, {{0, INT_MIN}}}});
    const std::string before = Text(pcb);
    // 2147483000 + 1000 is past 2147483647. The holes at x = 0 would fit and must stay where they
    // are all the same.
    QueueShift("1000", "0");
    EXPECT_FALSE(pcb.Shift(0, 0));
    EXPECT_EQ(Text(pcb), before);
    // A negative initial value that would take a hole below the range.
    host.QueueDialog(165, [](CHeadlessDialog& d) { d.Click(1); });
    // The -1 comes in as an initial value because a minus cannot be typed; it would take y =
    // INT_MIN one below the range.
    EXPECT_FALSE(pcb.Shift(0, -1));
    EXPECT_EQ(Text(pcb), before);
    EXPECT_EQ(Messages(), (std::vector<std::string>{kRefused, kRefused}));
}

// The percentages open with two decimals, padded on the left to seven characters. Cancel is
// pressed since OK at 100 % may still change negative coordinates, as the Scale cases show.
TEST_F(Transforms, CorrectionDialogOpensAtOneHundredPercent) {
    AddBoard(pcb, {{1, {{10, 10}}}});
    host.QueueDialog(170, [this](CHeadlessDialog& d) {
        opened = d.Describe();
        d.Click(2);
    });
    EXPECT_TRUE(pcb.CorrectDimensions());
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "  control -1 static \"Korekce osy  X  [ % ]\"",
                          "  control 1144 edit \" 100.00\"",
                          "  control -1 static \"Korekce osy  Y  [ % ]\"",
                          "  control 1143 edit \" 100.00\"",
                          "  control 1 defbutton \"OK\"",
                          "  control 2 button \"Cancel\"",
                          "  focus 1144 selected \" 100.00\"",
                      }));
    EXPECT_EQ(Text(pcb), "T1 (10,10)");
}

// Any character other than a digit or a point makes the whole text 0, whereas a second point
// merely ends the number: "1.2.3" is 1.2. An entered zero and a text that is no number thus give
// the same result.
TEST(CorrectionPercent, IsTheLeadingNumberOfATextOfDigitsAndPoints) {
    struct {
        const char* text;
        float percent;
    } const cases[] = {{"1.5", 1.5f}, {"1.2.3", 1.2f}, {"100", 100.0f}, {".5", 0.5f},
                       {"007", 7.0f}, {"12.", 12.0f},  {"-5", 0},       {"5%", 0},
                       {"1e2", 0},    {"0", 0},        {"0.00", 0},     {".", 0},
                       {"", 0},       {"1 5", 0},      {"+5", 0},       {"0x10", 0}};
    for (auto c : cases) EXPECT_EQ(ParsePercent(c.text), c.percent) << c.text;
    // Too many digits give infinity, not 0, so such a text passes as a number and is left for the
    // range check of the scaling to refuse.
    EXPECT_EQ(ParsePercent(std::string(400, '9')), std::numeric_limits<float>::infinity());
}

// The outer blanks go and a decimal comma becomes a point before the text is read, and the cleaned
// text stays in the field, even a refused one: "  5% " comes back as "5%".
TEST_F(Transforms, CorrectionTextsAreCleanedWrittenBackAndRefusedWithTheFieldSelected) {
    AddBoard(pcb, {{1, {{1000, 1000}}}});
    const std::string bad = Message("exclamation", "OK", "Nesprávně zadaná hodnota", "OK");
    std::vector<std::string> afterX, afterY;
    host.QueueDialog(170, [&](CHeadlessDialog& d) {
        d.Set(1144, "  5% ");
        d.Set(1143, "x");
        d.Click(1);
        afterX = d.Describe();  // X is reported first
        // X is now valid, so this OK gets as far as the fault in Y, which has been there since the
        // first one.
        d.Set(1144, " 1,5\t");
        d.Click(1);
        afterY = d.Describe();
        EXPECT_TRUE(d.IsOpen());
        d.Set(1143, "200");
        d.Click(1);
        closed = d.Describe();
    });
    EXPECT_TRUE(pcb.CorrectDimensions());
    EXPECT_EQ(afterX[1], "  control 1144 edit \"5%\"");
    EXPECT_EQ(afterX.back(), "  focus 1144 selected \"5%\"");
    EXPECT_EQ(afterY[1], "  control 1144 edit \"1.5\"");
    EXPECT_EQ(afterY.back(), "  focus 1143 selected \"x\"");
    EXPECT_EQ(Messages(), (std::vector<std::string>{bad, bad}));
    // 1000 × 0.015 (single precision: 0.0149999997) + 0.5 and 1000 × 2 + 0.5.
    EXPECT_EQ(Text(pcb), "T1 (15,2000)");
}

// The percentages are texts as typed into the dialog, so each case also passes through the
// parsing.
struct ScaleCase {
    const char* x;
    const char* y;
    std::vector<BoardSet> board;
    const char* expected;
};

class Scale : public Transforms, public ::testing::WithParamInterface<ScaleCase> {};

// Each coordinate is multiplied by percent / 100, 0.5 is added and the sum is cut toward zero.
TEST_P(Scale, MultipliesAboutTheOriginAndRoundsWithOneHalf) {
    const ScaleCase& c = GetParam();
    AddBoard(pcb, c.board);
    QueueCorrection(c.x, c.y);
    EXPECT_TRUE(pcb.CorrectDimensions());
    EXPECT_EQ(Text(pcb), c.expected);
    EXPECT_TRUE(Messages().empty());
}

// At 50 %, 3 gives 1.5 + 0.5 = 2 and 1001 gives 500.5 + 0.5 = 501. At 100 %, -1 gives -0.5, which
// is cut to 0. In the hidden set 1 at 0.1 % gives 0.501, so 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Scale,
    ::testing::Values(
        // 100 % keeps non-negative values, but −7 + 0.5 truncates to −6.
        ScaleCase{"100", "100", {{1, {{5, 0}, {-7, -1}}}}, "T1 (5,0) (-6,0)"},
        ScaleCase{"50", "100", {{1, {{3, 10}, {1001, 11}}}, {2, {}}}, "T1 (2,10) (501,11) | T2"},
        // The factor is single precision: 0.1 % is 0.0010000000475, so 500 × it + 0.5 is
        // just above 1.
        ScaleCase{
            "0.1", "200", {{1, {{500, 1000000}}}, {2, {{1, 2}}, 0}}, "T1 (1,2000000) | T2 (0,4)"},
        // A board away from the origin moves.
        ScaleCase{"200", "200", {{1, {{1000, 2000}}}}, "T1 (2000,4000)"}));

TEST_F(Transforms, CorrectionWhoseResultWouldNotFitIsRefusedAndChangesNothing) {
    // The hole at the origin serves both halves: it would fit under the huge percentage but must
    // stay unmoved, and its 0 is what meets the infinite factor.
    AddBoard(pcb, {{1, {{0, 0}, {1000, 1000}}}});
    // The factor is about 1e9, so x = 1000 would land near 1e12.
    QueueCorrection("99999999999", "100");
    EXPECT_FALSE(pcb.CorrectDimensions());
    // An infinite percentage makes 0 × ∞, which is no number at all.
    QueueCorrection("100", std::string(400, '9'));
    EXPECT_FALSE(pcb.CorrectDimensions());
    EXPECT_EQ(Text(pcb), "T1 (0,0) (1000,1000)");
    EXPECT_EQ(Messages(), (std::vector<std::string>{kRefused, kRefused}));
}

// Hidden sets are not spared: a selected hole in one is found, cleared and deleted like any other.
TEST_F(Transforms, SelectionIsFoundClearedAndDeletedInHiddenSetsToo) {
    AddBoard(pcb, {{1, {{1, 1}, {2, 2}}}, {2, {{3, 3}, {4, 4}}, 0}, {3, {{5, 5}}}});
    EXPECT_FALSE(pcb.AnySelected());
    CHoleSet* hidden = pcb.GetHead()->GetNextNode();
    hidden->SelectHole(hidden->GetHead(), true);
    EXPECT_TRUE(pcb.AnySelected());
    pcb.ClearSelection(false);
    EXPECT_FALSE(pcb.AnySelected());

    // Selects all of T3 and just the last hole of the hidden T2, so that the deletion empties one
    // set and thins out the other.
    for (CHole* h : *pcb.GetTail()) pcb.GetTail()->SelectHole(h, true);
    hidden->SelectHole(hidden->GetTail(), true);
    pcb.DeleteSelected(RGB(1, 2, 3));
    // A set left without holes stays on the board with its tool and visibility.
    EXPECT_EQ(Text(pcb), "T1 (1,1) (2,2) | T2 (3,3) | T3");
    EXPECT_EQ(pcb.GetCount(), 3u);
    EXPECT_EQ(pcb.GetHead()->GetNextNode()->m_visible, 0);
}

}  // namespace
}  // namespace tebo
