// Panelisation as the operator runs it: the dialog's first values, its rules in their order
// with the focus they leave, the question about short steps, the unit conversion, and the
// panels refused before anything is added.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "model/pcb.h"
#include "operations/edit_test_util.h"
#include "resources/resource_ids.h"
#include "support/program.h"

namespace tebo {
namespace {

using test::AddBoard;
using test::BoardSet;
using test::Bounds;
using test::Message;
using test::Program;
using test::Text;

// Runs the panelise command through the whole program with a dialog filled by the test. Each test
// puts holes on the board first, because the dialog's first values come from their bounds, then
// calls Run, which queues the answers and the dialog's script and issues the command. Run leaves
// what the dialog showed before and after OK in the fixture, and the tests read that together with
// the messages and the text of the board.
constexpr int kShiftX = IDC_PANEL_SHIFT_X, kCopiesX = IDC_PANEL_COPIES_X,
              kShiftY = IDC_PANEL_SHIFT_Y, kCopiesY = IDC_PANEL_COPIES_Y;

// What is in the four boxes, as the operator types or pastes it; "" leaves a box as it is.
struct Fields {
    // Kept as text so that a case can enter something that is not a number, such as "1-". The
    // order here is step, copies, step, copies, unlike CPanelLayout, which has both counts first.
    const char* shiftX = "";
    const char* copiesX = "";
    const char* shiftY = "";
    const char* copiesY = "";
    // False leaves the unit as the dialog opens, which is mils.
    bool mm = false;
};

class Panelize : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(p.Start()); }
    CPcb& Pcb() { return *p.Doc().m_pPcb; }
    // Fills the dialog and presses OK, answering the messages OK raises; then the dialog is
    // described and, if still open, cancelled.
    void Run(const Fields& f, std::vector<int> answers = {}) {
        // Answers and script are queued before the command is issued, since the dialog and its
        // messages come up while DoCommand is running.
        for (int a : answers) p.Host().QueueMessageAnswer(a);
        p.Host().QueueDialog(IDD_PANELIZE, [this, f](CHeadlessDialog& d) {
            // Described before anything is typed, so this holds the first values even when the
            // fields are then overwritten.
            opened = d.Describe();
            const std::pair<int, const char*> boxes[] = {{kShiftX, f.shiftX},
                                                         {kCopiesX, f.copiesX},
                                                         {kShiftY, f.shiftY},
                                                         {kCopiesY, f.copiesY}};
            for (auto [id, text] : boxes)
                if (*text) d.SetItemText(id, text);  // pasted: a minus sign gets in too
            if (f.mm) d.Radio(IDC_PANEL_MM);
            d.Click(IDOK_ID);
            // Described before Cancel is pressed, so that the focus is the one the refused OK
            // left.
            after = d.Describe();
            stayedOpen = d.IsOpen();
            if (stayedOpen) d.Click(IDCANCEL_ID);
        });
        // A failed ASSERT here returns from Run only; the test that called it goes on with
        // whatever the fixture holds.
        ASSERT_TRUE(p.App().DoCommand(ID_EDIT_PANELIZE));
        ASSERT_FALSE(p.Host().HadError());
    }
    // Relies on the description ending with its focus line, which also gives the selected text.
    std::string Focus() const { return after.empty() ? "" : after.back(); }
    std::string Control(const std::vector<std::string>& lines, int id) const {
        // The space after the number keeps an id from matching a longer one that begins with the
        // same digits; rfind from position 0 tests the start of the line only.
        const std::string prefix = "  control " + std::to_string(id) + " ";
        for (const std::string& l : lines)
            if (l.rfind(prefix, 0) == 0) return l.substr(prefix.size());
        return "";
    }

    Program p;
    std::vector<std::string> opened, after;
    bool stayedOpen = false;
};

// The steps are the width and height of the bounds: 1100 - 100 = 1000 and 850 - 50 = 800. OK is
// refused on these values, which does not matter here because only the opening state is read.
TEST_F(Panelize, StartsFromTheBoundsOfTheBoardInMils) {
    AddBoard(Pcb(), {{1, {{100, 50}, {1100, 850}}}});
    Run({});
    EXPECT_EQ(Control(opened, kShiftX), "edit \"1000\"");
    EXPECT_EQ(Control(opened, kCopiesX), "edit \"1\"");
    EXPECT_EQ(Control(opened, kShiftY), "edit \"800\"");
    EXPECT_EQ(Control(opened, kCopiesY), "edit \"1\"");
    EXPECT_EQ(Control(opened, IDC_PANEL_MILS), "radio \"     miles\" checked");
    EXPECT_EQ(Control(opened, IDC_PANEL_MM), "radio \"0.01 mm\" unchecked");
    EXPECT_EQ(opened.back(), "  focus 1099 selected \"1000\"");
}

// The width is 4000000000, more than a 32-bit step can hold, so the box must show 2147483647 and
// not a wrapped value.
TEST_F(Panelize, BoardWiderThanAStepCanBeStartsWithTheLargestStep) {
    AddBoard(Pcb(), {{1, {{-2000000000, 0}, {2000000000, 0}}}});
    Run({});
    EXPECT_EQ(Control(opened, kShiftX), "edit \"2147483647\"");
    EXPECT_EQ(Control(opened, kShiftY), "edit \"0\"");
}

struct RuleCase {
    const char* name;
    Fields fields;
    const char* message;
    int focus;
    const char* selected;
    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test beside the one from Panelize.
class Rules : public Panelize, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(Rules, FirstFailingRuleIsReportedAndItsBoxSelected) {
    const RuleCase& c = GetParam();
    AddBoard(Pcb(), {{1, {{100, 50}, {1100, 850}}}});
    const std::string before = Text(Pcb());
    Run(c.fields);
    EXPECT_TRUE(stayedOpen);
    // The whole list is compared, so a second message for another broken rule fails the test too.
    EXPECT_EQ(p.Messages(),
              (std::vector<std::string>{Message("exclamation", "OK", c.message, "OK")}));
    EXPECT_EQ(Focus(), "  focus " + std::to_string(c.focus) + " selected \"" + c.selected + "\"");
    EXPECT_EQ(Text(Pcb()), before);
}

constexpr char kNegativeShift[] = "Posuv nesmí být záporný !";
constexpr char kNegativeCount[] = "Počet motivů nesmí být záporný !";
constexpr char kNoShift[] = "Alespoň jeden posuv musí být nenulový !";
constexpr char kZeroShift[] = "Při nulovém posuvu musí být jen jeden motiv !";
constexpr char kOneMotif[] = "Je-li v ose jeden motiv, posuv musí být nulový !";
constexpr char kZeroCount[] = "Počet kopií nesmí být nulový !";

// Several cases break more than one rule, and so fix the order. NegativeShiftY has a negative
// count as well, but the shift is reported; NegativeShiftX has both shifts negative, and X comes
// first; NoShiftAtAll also has two motifs on axes without a step, but the missing shift wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rules,
    ::testing::Values(
        // The first values of a board with a width: one motif along X with a step.
        RuleCase{"OkOnTheFirstValues", {}, kOneMotif, kShiftX, "1000"},
        RuleCase{"NegativeShiftX", {"-5", "2", "-3", "2"}, kNegativeShift, kShiftX, "-5"},
        RuleCase{"NegativeShiftY", {"500", "2", "-3", "-2"}, kNegativeShift, kShiftY, "-3"},
        RuleCase{"NegativeCopiesX", {"500", "-2", "0", "-1"}, kNegativeCount, kCopiesX, "-2"},
        RuleCase{"NegativeCopiesY", {"500", "2", "0", "-1"}, kNegativeCount, kCopiesY, "-1"},
        RuleCase{"NoShiftAtAll", {"0", "2", "0", "2"}, kNoShift, kShiftX, "0"},
        RuleCase{"ZeroShiftXWithTwoMotifs", {"0", "2", "500", "2"}, kZeroShift, kShiftX, "0"},
        RuleCase{"ZeroShiftXWithNoMotif", {"0", "0", "500", "2"}, kZeroShift, kShiftX, "0"},
        // Copies 0 along Y with a step along X and two copies: rule 5 while Y's step is 0,
        RuleCase{"ZeroShiftYWithNoMotif", {"500", "2", "0", "0"}, kZeroShift, kShiftY, "0"},
        // ... and the zero count once it is not.
        RuleCase{"ZeroCopiesY", {"500", "2", "300", "0"}, kZeroCount, kCopiesY, "0"},
        RuleCase{"ZeroCopiesX", {"500", "0", "300", "2"}, kZeroCount, kCopiesX, "0"},
        RuleCase{"OneMotifAlongXWithAStep", {"500", "1", "0", "1"}, kOneMotif, kShiftX, "500"},
        RuleCase{"OneMotifAlongYWithAStep", {"0", "1", "400", "1"}, kOneMotif, kShiftY, "400"},
        // A box that is not an integer: the framework's message, that box selected.
        RuleCase{
            "ShiftYNotANumber", {"500", "2", "1-", "2"}, "Zadejte celé číslo.", kShiftY, "1-"}),
    [](const auto& info) { return std::string(info.param.name); });

// With no width the X boxes hold step 0 and one motif, which is allowed, so the check goes on to
// Y, where step 800 with one motif fails.
TEST_F(Panelize, ZeroWidthBoardFailsTheRuleOfY) {
    AddBoard(Pcb(), {{1, {{100, 50}, {100, 850}}}});
    Run({});
    EXPECT_EQ(p.Messages(),
              (std::vector<std::string>{Message("exclamation", "OK", kOneMotif, "OK")}));
    EXPECT_EQ(Focus(), "  focus 1101 selected \"800\"");
}

struct StepCase {
    const char* name;
    Fields fields;
    bool asks;
};

class ShortStep : public Panelize, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ShortStep, IsAskedAboutBelowTenMillimetres) {
    AddBoard(Pcb(), {{1, {{0, 0}}}});
    // Yes is queued for every case; the list of messages tells whether the question came up.
    Run(GetParam().fields, {IDYES});
    const std::string question =
        Message("question", "YesNo", "Posuv meší než 10 mm ! Pokračovat ?", "Yes");
    EXPECT_EQ(p.Messages(),
              GetParam().asks ? std::vector<std::string>{question} : std::vector<std::string>{});
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(Pcb().GetHead()->GetCount(), 2u);
}

// The limit is applied to the number as typed, 400 in mils and 1000 in hundredths: 1000 hundredths
// become 394 mils, yet no question is asked. The zero step of an axis with one motif does not
// count as short, as Mils400 shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortStep,
    ::testing::Values(StepCase{"Mils399", {"399", "2", "0", "1"}, true},
                      StepCase{"Mils400", {"400", "2", "0", "1"}, false},
                      StepCase{"Hundredths999", {"999", "2", "0", "1", true}, true},
                      StepCase{"Hundredths1000", {"1000", "2", "0", "1", true}, false},
                      StepCase{"ShortAlongY", {"0", "1", "5", "2"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Panelize, NoToTheQuestionSelectsTheShortStep) {
    AddBoard(Pcb(), {{1, {{0, 0}}}});
    // Both pairs must deduce to the same type, Fields with a const char*, for the braces to form a
    // list the loop can walk.
    for (auto [fields, focus] :
         {std::pair{Fields{"100", "2", "500", "2"}, "  focus 1099 selected \"100\""},
          std::pair{Fields{"500", "2", "100", "2"}, "  focus 1101 selected \"100\""}}) {
        // Without this the second pass would count the first pass's question as well. The board
        // needs no reset, as No leaves it unchanged.
        p.Host().ClearTranscript();
        Run(fields, {IDNO});
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(Focus(), focus);
        EXPECT_EQ(p.Messages().size(), 1u);  // the question only
    }
    EXPECT_EQ(Text(Pcb()), "T1 (0,0)");
}

TEST_F(Panelize, CopiesEveryHoleIntoItsSetAndRecomputesTheBounds) {
    AddBoard(Pcb(), {{1, {{0, 0}, {10, 5}}}, {2, {}}, {3, {{7, 7}}, 0}});
    Run({"1000", "3", "0", "1"});
    EXPECT_EQ(
        Text(Pcb()),
        "T1 (0,0) (10,5) (1000,0) (2000,0) (1010,5) (2010,5) | T2 | T3 (7,7) (1007,7) (2007,7)");
    // The right edge 2010 comes from the last copy of (10,5), the top 7 from the third set, so
    // that set counts in the bounds too.
    EXPECT_EQ(Bounds(Pcb()), "0 0 2010 7");
}

TEST_F(Panelize, HundredthsOfAMillimetreAreRoundedToMils) {
    AddBoard(Pcb(), {{1, {{0, 0}}}});
    // Fifteen millimetres is above the short step, so no answer is queued. Cutting off without the
    // added half would give 590.
    Run({"1500", "2", "0", "1", true});  // 1500 × 0.3937 + 0.5 = 591.05
    EXPECT_EQ(Text(Pcb()), "T1 (0,0) (591,0)");
}

TEST_F(Panelize, PanelsThatCannotBeHeldAreRefusedWithTheBoardUnchanged) {
    // The second hole's copy would be at 2147483000 + 1000 = 2147484000, past 2147483647, while
    // the first hole's copy would fit; neither may be added.
    AddBoard(Pcb(), {{1, {{0, 0}, {2147483000, 5}}}});
    Run({"1000", "2", "0", "1"});
    EXPECT_EQ(p.Messages(),
              (std::vector<std::string>{Message("exclamation", "OK", test::kOutOfRange, "OK")}));
    EXPECT_EQ(Text(Pcb()), "T1 (0,0) (2147483000,5)");

    // The hole at 2147483000 has to go, since 19999 steps of 1 would take it past the largest
    // coordinate and the limit of holes would not be what is tested.
    Pcb().RemoveAllSets();
    AddBoard(Pcb(), {{1, {{0, 0}}}});
    p.Host().ClearTranscript();
    Run({"1", "20000", "1", "20000"}, {IDYES});  // 4e8 holes, all within the coordinates
    // The last message is taken because the question about the short step comes before it.
    EXPECT_EQ(p.Messages().back(),
              Message("exclamation", "OK",
                      "Panel by měl víc než 50000000 děr, tolik se do paměti nevejde. Data nebyla "
                      "změněna.",
                      "OK"));
    EXPECT_EQ(Text(Pcb()), "T1 (0,0)");
}

// The address space the process uses now, in bytes.
std::size_t AddressSpace() {
    // The first number in statm is the total size in pages. If the file cannot be read, this stays
    // 0.
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLimitableAddressSpace = false;  // the sanitiser reserves its shadow beforehand
#else
// A constant rather than a test left out by the preprocessor: the test is compiled in both builds
// and reported as skipped where it cannot run.
constexpr bool kLimitableAddressSpace = true;
#endif

TEST_F(Panelize, APanelThatMemoryCannotHoldIsRefusedWithTheBoardUnchanged) {
    if (!kLimitableAddressSpace) GTEST_SKIP() << "the address space cannot be limited here";
    std::vector<std::pair<std::int32_t, std::int32_t>> holes;
    // A grid 50 holes wide and 40 high at a pitch of 20, so 980 by 780, which steps of 1000 keep
    // from overlapping. 2000 holes × 100 × 100 make the 2e7.
    for (int i = 0; i < 2000; ++i) holes.push_back({i % 50 * 20, i / 50 * 20});
    AddBoard(Pcb(), {{1, holes}});
    const std::string before = Text(Pcb());
    // In a child process whose address space allows 128 MB more than it holds, a panel of
    // 2e7 holes (under the limit of holes) runs out of memory while its copies are made.
    const auto child = [&] {
        rlimit limit{};
        // 128 MB for 2e7 holes is about 6.7 bytes each, less than two 32-bit coordinates take, so
        // the copies cannot fit.
        limit.rlim_cur = AddressSpace() + (std::size_t{128} << 20);
        limit.rlim_max = RLIM_INFINITY;
        // Exit code 2 keeps a limit that could not be set, for instance because the hard limit is
        // already lower, apart from a failed check, which gives 1. _Exit ends the child without
        // running destructors or exit handlers.
        if (::setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
        Run({"1000", "100", "1000", "100"});
        const std::vector<std::string> messages = p.Messages();
        // EXPECT_EXIT matches its pattern against the child's stderr, so the message has to be
        // written there.
        std::fprintf(stderr, "%s\n", messages.empty() ? "" : messages.back().c_str());
        // The board is compared inside the child, as changes to the child's memory never reach the
        // parent. Steps of 1000 raise no question, so the refusal must be the only message.
        std::_Exit(messages.size() == 1 && Text(Pcb()) == before ? 0 : 1);
    };
    // The statement runs in a child process, so the lowered limit ends with it and later tests
    // keep their memory. The pattern is anchored at both ends, so other output on stderr fails the
    // test.
    EXPECT_EXIT(
        child(), ::testing::ExitedWithCode(0),
        "^message exclamation OK \"Na panel nestačí paměť, data nebyla změněna.\" -> OK\n$");
    EXPECT_EQ(Text(Pcb()), before);
}

}  // namespace
}  // namespace tebo
