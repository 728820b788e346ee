/*
 * Checks the board information dialog, first through the functions that make its texts, then as a
 * whole in a headless window. Diameters come in tenths of a mil and coordinates in mils, and the
 * tables fix how each is rounded or cut in both units. The dialog tests share a fixture: a test
 * fills the board and the drills, calls Open, and then reads the controls back as text. Switching
 * units or choosing another tool rewrites those texts, while the board stays as it was.
 */
#include "view/info_dlg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "../model/model_test_util.h"
#include "hosts/script/headless_dialog.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "platform/format.h"
#include "resources/resource_ids.h"

namespace tebo {
namespace {

using test::AddSets;
using test::SetDesc;

// The diameter is rounded here, unlike in the hole dialogs, where 315 is cut to 31. In mils 315 is
// 31.5 and becomes 32; in millimetres it is 315 * 0.00254 = 0.8001, written 0.80. A diameter of -1
// gives a question mark in either unit.
TEST(InfoSetLine, WritesToolDiameterAndCountInTheirFields) {
    struct Case {
        int tool, diameter;
        long long holes;
        bool imperial;
        const char* line;
    } cases[] = {
        {1, 315, 120, true, " T1\t     32\t    120"},
        {1, 315, 120, false, " T1\t    0.80\t    120"},
        {1, -1, 7, true, " T1\t       ?\t        7"},
        {1, -1, 7, false, " T1\t       ?\t        7"},
        // Halves round upward: 2.5 mils are 3, 2.4 are 2.
        {2, 25, 0, true, " T2\t       3\t        0"},
        {2, 24, 0, true, " T2\t       2\t        0"},
        {12, 2756, 1000, true, " T12\t   276\t  1000"},
        {12, 2756, 1000, false, " T12\t    7.00\t  1000"},
        // Ten millimetres and more lose a blank for each further digit.
        {3, 39371, 5, false, " T3\t 100.00\t        5"},
        {3, 393701, 5, false, " T3\t 1000.00\t        5"},
        // Counts and diameters that fill their fields or are wider keep one blank before them.
        {1, 120, 194500, true, " T1\t     12\t 194500"},
        {1, 120, 12345, true, " T1\t     12\t 12345"},
        {1, 99999, 1, true, " T1\t 10000\t        1"},
        {4, 3938, 10, false, " T4\t  10.00\t      10"},
        // The width follows the millimetres before rounding: 9.99998 is printed 10.00.
        {4, 3937, 10, false, " T4\t   10.00\t      10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InfoSetLine(c.tool, c.diameter, c.holes, c.imperial), c.line)
            << c.tool << " " << c.diameter << " " << c.imperial;
}

// Each limit is tried from both sides and belongs to the class above it: 229 is still below the
// first limit and 230 is past it, and likewise 269 and 270, 2539 and 2540. A diameter of 0 is a
// known one; -1 is not.
TEST(InfoClassOf, PutsEveryDiameterInItsClass) {
    struct Case {
        int diameter;
        InfoClass cls;
    } cases[] = {
        {-1, INFO_CLASS_UNKNOWN},    {0, INFO_CLASS_BELOW_06},    {229, INFO_CLASS_BELOW_06},
        {230, INFO_CLASS_BELOW_07},  {269, INFO_CLASS_BELOW_07},  {270, INFO_CLASS_UP_TO_64},
        {2539, INFO_CLASS_UP_TO_64}, {2540, INFO_CLASS_ABOVE_64}, {100000, INFO_CLASS_ABOVE_64}};
    for (const Case& c : cases) EXPECT_EQ(InfoClassOf(c.diameter), c.cls) << c.diameter;
}

// Millimetres are cut, not rounded: 39 mils are 0.9906 mm and give 0, 40 are 1.016 and give 1.
// Cutting goes toward zero on the negative side too, so -127 mils, or -3.2258 mm, give -3 and not
// -4.
TEST(InfoCoordText, WritesMilsOrWholeMillimetresTowardZero) {
    struct Case {
        int mils;
        bool imperial;
        const char* text;
    } cases[] = {{-127, true, "-127"},
                 {-127, false, "-3"},
                 {127, false, "3"},
                 {39, false, "0"},
                 {40, false, "1"},
                 {2147483647, false, "54546084"},
                 {-2147483647 - 1, true, "-2147483648"}};
    for (const Case& c : cases) EXPECT_EQ(InfoCoordText(c.mils, c.imperial), c.text) << c.mils;
}

// The dialog opened on a board, as the operator sees it.
class InfoDialog : public ::testing::Test {
  protected:
    // Call this after the sets and drills are in place, and once in a test. The bounds are
    // computed here because the dialog shows them, and the list gets its first tool chosen on
    // opening.
    void Open() {
        m_pcb.UpdateBounds();
        m_dlg = std::make_unique<CInfoDlg>(&m_pcb, &m_drills, "deska.drl");
        m_window = std::make_unique<CHeadlessDialog>(*m_dlg);
        m_window->Open();
    }
    std::string Text(int id) const { return m_window->GetItemText(id); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < m_window->GetCount(IDC_INFO_LIST); ++i)
            lines.push_back(m_window->GetLBText(IDC_INFO_LIST, i));
        return lines;
    }
    // The expected lists in the tests depend on this order: tools, holes and path, the four limits
    // of the board, the heading and limits of the chosen tool, then the five diameter classes.
    std::vector<std::string> Fields() const {
        std::vector<std::string> texts;
        for (int id :
             {IDC_INFO_TOOLS, IDC_INFO_HOLES, IDC_INFO_PATH, IDC_INFO_BOARD_MIN_X,
              IDC_INFO_BOARD_MAX_X, IDC_INFO_BOARD_MIN_Y, IDC_INFO_BOARD_MAX_Y, IDC_INFO_TOOL_GROUP,
              IDC_INFO_TOOL_MIN_X, IDC_INFO_TOOL_MAX_X, IDC_INFO_TOOL_MIN_Y, IDC_INFO_TOOL_MAX_Y,
              IDC_INFO_CLASS_UNKNOWN, IDC_INFO_CLASS_BELOW_06, IDC_INFO_CLASS_BELOW_07,
              IDC_INFO_CLASS_UP_TO_64, IDC_INFO_CLASS_ABOVE_64})
            texts.push_back(Text(id));
        return texts;
    }

    CPcb m_pcb;
    CDrillSet m_drills;
    // The window refers to the dialog, and the dialog points to the board and drills, so each is
    // declared after what it uses and destroyed before it.
    std::unique_ptr<CInfoDlg> m_dlg;
    std::unique_ptr<CHeadlessDialog> m_window;
};

TEST_F(InfoDialog, OpensImperialWithTheBoardsFiguresAndTheFirstTool) {
    AddSets(m_pcb, {{1, {{300, 400}, {300, 1000}, {1300, 1000}}}, {2, {{300, 400}}}});
    // T2 has no drill, so its line shows a question mark and its one hole is counted as unknown.
    // The three holes of T1, at 315, fall in the class that starts at 270.
    m_drills.AddTail(new CDrill(1, 315));
    Open();
    EXPECT_EQ(m_window->Caption(), "Informace - deska.drl");
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{" T1\t     32\t        3", " T2\t       ?\t        1"}));
    // The path: 500 + 600 + 1000 in the first set, 500 in the second from the origin again.
    EXPECT_EQ(Fields(),
              (std::vector<std::string>{"2", "4", "2", "300", "1300", "400", "1000", "Vrták - T1",
                                        "300", "1300", "400", "1000", "1", "0", "0", "3", "0"}));
    EXPECT_EQ(m_window->GetCurSel(IDC_INFO_LIST), 0);
    EXPECT_EQ(m_window->GetCheck(IDC_INFO_IMPERIAL), 1);
    EXPECT_EQ(m_window->GetCheck(IDC_INFO_METRIC), 0);
}

TEST_F(InfoDialog, MetricWritesMillimetresAndCentimetresAndBackGivesTheOpeningTexts) {
    AddSets(m_pcb, {{1, {{300, 400}, {300, 1000}, {1300, 1000}}}, {5, {{-127, 2000}}}});
    m_drills.AddTail(new CDrill(1, 315));
    m_drills.AddTail(new CDrill(5, 2540));
    Open();
    // The second tool is chosen before the texts are kept, so the comparison after switching back
    // also covers a choice other than the opening one.
    ASSERT_TRUE(m_window->Select(IDC_INFO_LIST, 1));
    const std::vector<std::string> lines = Lines();
    const std::vector<std::string> fields = Fields();
    // The limits are cut to whole millimetres: 1300 mils are 33.02 and read 33, 2000 are 50.8 and
    // read 50. The diameter of T5 keeps two decimals, 6.4516 becoming 6.45.
    ASSERT_TRUE(m_window->Radio(IDC_INFO_METRIC));
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{" T1\t    0.80\t        3", " T5\t    6.45\t        1"}));
    // 2100 + 2003 mils are 10.43 cm; -127 mils are -3.2258 mm.
    EXPECT_EQ(Fields(),
              (std::vector<std::string>{"2", "4", "10", "-3", "33", "10", "50", "Vrták - T5", "-3",
                                        "-3", "50", "50", "0", "0", "0", "3", "1"}));
    EXPECT_EQ(m_window->GetCurSel(IDC_INFO_LIST), 1);
    ASSERT_TRUE(m_window->Radio(IDC_INFO_IMPERIAL));
    EXPECT_EQ(Lines(), lines);
    EXPECT_EQ(Fields(), fields);
    EXPECT_EQ(m_window->GetCurSel(IDC_INFO_LIST), 1);
}

TEST_F(InfoDialog, AClickOnTheUnitsAlreadyShownChangesNothing) {
    AddSets(m_pcb, {{1, {{1000, 1000}}}});
    Open();
    const std::vector<std::string> fields = Fields();
    ASSERT_TRUE(m_window->Radio(IDC_INFO_IMPERIAL));
    EXPECT_EQ(Fields(), fields);
    EXPECT_EQ(m_window->GetCheck(IDC_INFO_IMPERIAL), 1);
}

// A set without holes still has its line in the list, so line numbers and sets stay in step. Its
// limits are left blank, since zeros would look like a hole at the origin.
TEST_F(InfoDialog, AnEmptySetShowsItsOwnToolAndNoExtents) {
    AddSets(m_pcb, {{1, {{300, 400}, {700, 900}}}, {3, {}}, {4, {{10, 20}}}});
    Open();
    ASSERT_TRUE(m_window->Select(IDC_INFO_LIST, 1));
    EXPECT_EQ(Text(IDC_INFO_TOOL_GROUP), "Vrták - T3");
    for (int id :
         {IDC_INFO_TOOL_MIN_X, IDC_INFO_TOOL_MAX_X, IDC_INFO_TOOL_MIN_Y, IDC_INFO_TOOL_MAX_Y})
        EXPECT_EQ(Text(id), "") << id;
    EXPECT_EQ(Lines()[1], " T3\t       ?\t        0");
    // Moving on to a set with holes has to fill the blanked limits again.
    ASSERT_TRUE(m_window->Select(IDC_INFO_LIST, 2));
    EXPECT_EQ(Text(IDC_INFO_TOOL_GROUP), "Vrták - T4");
    EXPECT_EQ(Text(IDC_INFO_TOOL_MIN_X), "10");
    EXPECT_EQ(Text(IDC_INFO_TOOL_MAX_Y), "20");
}

// Each set adds its number of holes to the class of its diameter. T3 and T5, at 270 and 2539,
// share a class and give 1 + 1 = 2. T6 has no drill and gives the one unknown hole, so the classes
// add up to all 12.
TEST_F(InfoDialog, TheHistogramCountsHolesNotTools) {
    AddSets(m_pcb, {{1, {{1, 1}, {2, 2}}},
                    {2, {{3, 3}, {4, 4}, {5, 5}}},
                    {3, {{6, 6}}},
                    {4, {{7, 7}, {8, 8}, {9, 9}, {10, 10}}},
                    {5, {{11, 11}}},
                    {6, {{12, 12}}}});
    for (auto [tool, d] :
         std::vector<std::pair<int, int>>{{1, 229}, {2, 230}, {3, 270}, {4, 2540}, {5, 2539}})
        m_drills.AddTail(new CDrill(tool, d));
    Open();
    EXPECT_EQ(Text(IDC_INFO_CLASS_UNKNOWN), "1");
    EXPECT_EQ(Text(IDC_INFO_CLASS_BELOW_06), "2");
    EXPECT_EQ(Text(IDC_INFO_CLASS_BELOW_07), "3");
    EXPECT_EQ(Text(IDC_INFO_CLASS_UP_TO_64), "2");
    EXPECT_EQ(Text(IDC_INFO_CLASS_ABOVE_64), "4");
    EXPECT_EQ(Text(IDC_INFO_HOLES), "12");
}

TEST_F(InfoDialog, APathBeyondThirtyTwoBitsIsSummedWhole) {
    // Every leg between the far corners is about 6.07e9 mils, more than an int holds.
    const std::int32_t far = 2147483647, near = -2147483647 - 1;
    AddSets(m_pcb, {{1, {{far, far}, {near, near}, {far, far}, {near, near}}}});
    Open();
    // The path starts at the origin, so the way to the first hole is a leg of its own, about
    // 3.04e9 mils.
    const double corner = std::sqrt(2.0 * double(far) * double(far));
    const double leg = std::sqrt(2.0 * (double(far) - double(near)) * (double(far) - double(near)));
    // Each leg is cut to a whole mil before it is added, so the casts have to stand before the
    // multiplication. The sum is about 2.13e10.
    const auto sum = static_cast<std::int64_t>(corner) + 3 * static_cast<std::int64_t>(leg);
    EXPECT_EQ(m_pcb.PathLength(), sum);
    // The path is shown in thousands of mils, or in centimetres after the switch, and cut to a
    // whole number. Both values here, about 21 and 54 million, fit a long even where it has 32
    // bits.
    EXPECT_EQ(Text(IDC_INFO_PATH), Format("%ld", static_cast<long>(sum * 0.001)));
    ASSERT_TRUE(m_window->Radio(IDC_INFO_METRIC));
    EXPECT_EQ(Text(IDC_INFO_PATH), Format("%ld", static_cast<long>(sum * 0.00254)));
}

TEST_F(InfoDialog, ZavritClosesAndLeavesTheBoardAsItWas) {
    AddSets(m_pcb, {{1, {{300, 400}}}});
    Open();
    const std::string before = test::Describe(m_pcb);
    ASSERT_TRUE(m_window->Radio(IDC_INFO_METRIC));
    // The button that closes the dialog carries the id of OK, yet nothing is written back to the
    // board.
    ASSERT_TRUE(m_window->Click(IDOK_ID));
    EXPECT_FALSE(m_window->IsOpen());
    EXPECT_EQ(test::Describe(m_pcb), before);
}

}  // namespace
}  // namespace tebo
