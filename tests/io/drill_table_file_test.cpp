/*
 * Checks reading a drill table from text into a CDrillSet and writing the set back as text. Each
 * TableCase row goes through one parameterised test: ReadDrillTable fills the set while a
 * CHeadlessHost collects the warnings, and Describe flattens the set into a string that can be
 * compared. The helpers that build the expected warnings differ in what they quote: a line number,
 * a tool number or the corrected text. Further tests cover the writer's rounding, what a round
 * trip loses, and real board files that must come back byte for byte.
 */
#include "io/drill_table_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "hosts/script/headless_host.h"
#include "model/model_test_util.h"
#include "support/shared_data.h"

namespace tebo {
namespace {

using namespace std::string_literals;
using test::Warning;

// "T1=310 T2=315": the drills in order.
std::string Describe(const CDrillSet& drills) {
    std::string out;
    for (const CDrill* d : drills) {
        if (!out.empty()) out += ' ';
        out += 'T';
        out += std::to_string(d->m_tool);
        out += '=';
        // Printed as stored, in tenths of a mil: 31 mils show as 310, and 0.8 mm as 315 (0.8 /
        // 25.4 * 10000 = 314.96, rounded).
        out += std::to_string(d->m_diameter);
    }
    return out;
}

std::string FormatMessage(int line, const std::string& text) {
    return Warning("Chybný formát dat na řádku " + std::to_string(line) + " :\n\n" + text);
}
std::string TooLarge(int line, const std::string& text) {
    return Warning("Příliš velký průměr vrtáku na řádku " + std::to_string(line) + " :\n\n" + text);
}
std::string Duplicate(int tool, const std::string& text) {
    return Warning("Duplicitní číslo vrtáku " + std::to_string(tool) + " :\n\n" + text);
}
// This warning alone does not fail a read; the corrected line is parsed and its drill is kept.
std::string Commas(const std::string& asRead, const std::string& corrected) {
    return Warning("Desetinné čárky nahrazeny tečkami :\n\n" + asRead + "   ->  " + corrected);
}

struct TableCase {
    const char* name;
    std::string input;
    bool ok;
    // The whole transcript in order, so a message too many fails the case just as a missing one
    // does.
    std::vector<std::string> messages;
    std::string drills;  // what stands when the read ends (on error the document empties it)
    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }
};

class DrillTableRead : public ::testing::TestWithParam<TableCase> {};

TEST_P(DrillTableRead, ReadsMilsAndMillimetres) {
    const TableCase& c = GetParam();
    // Must exist before the read: it is not passed to ReadDrillTable, yet its transcript is where
    // the warnings are looked up.
    CHeadlessHost host;
    CDrillSet drills;
    // The error code is the same for every kind of rejection; only the messages tell a bad format
    // from a duplicate or a diameter too large.
    EXPECT_EQ(ReadDrillTable(c.input, drills), c.ok ? ReadError::None : ReadError::DrillTable);
    EXPECT_EQ(host.Transcript(), c.messages);
    // Compared after a failed read too, which pins down that drills read before the bad line stay
    // in the set.
    EXPECT_EQ(Describe(drills), c.drills);
}

// A diameter with a decimal point is in millimetres, otherwise in mils; a blank after the C or a
// point at the line's end also makes it mils, so "T1C 0.8" gives 8 and "T1C1." gives 10. The limit
// is 3000 mils in both units: 76.0 mm is 29921 tenths and passes, 76.5 mm is about 30118 and
// fails. Ignored lines lack a T or a C, while METRIC has both and is rejected. Reading stops at
// the first rejected line, so T3 after the oversized T2 is absent.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrillTableRead,
    ::testing::Values(
        TableCase{"Empty", "", true, {}, ""},
        TableCase{"Mils", "T1C31\r\nT3C35\r\n", true, {}, "T1=310 T3=350"},
        TableCase{"Millimetres", "T1C0.8", true, {}, "T1=315"},
        TableCase{"Comma", "T1C0,8\n", true, {Commas("T1C0,8", "T1C0.8")}, "T1=315"},
        TableCase{"MilLimit", "T2C3000\n", true, {}, "T2=30000"},
        TableCase{"MillimetreLimit", "T2C76.0\n", true, {}, "T2=29921"},
        TableCase{"BlankMakesMils", "T1C 0.8\nT2 C 31\n", true, {}, "T1=8 T2=310"},
        TableCase{"PointAtLineEndMakesMils", "T1C1.\n", true, {}, "T1=10"},
        TableCase{"NearlyWholeTool", "T1.005C20\n", true, {}, "T1=200"},
        TableCase{"OtherLinesIgnored", "; tools\nT1\nC20\nT5C20 extra\n", true, {}, "T5=200"},
        TableCase{"NegativeMils", "T1C-5\n", true, {}, "T1=-50"},
        TableCase{
            "AboveMilLimit", "T1C10\nT2C3001\nT3C5\n", false, {TooLarge(2, "T2C3001")}, "T1=100"},
        TableCase{"AboveMillimetreLimit", "T2C76.5\n", false, {TooLarge(1, "T2C76.5")}, ""},
        TableCase{
            "JustAboveMilLimit", "T2C 3000.0001\n", false, {TooLarge(1, "T2C 3000.0001")}, ""},
        TableCase{"HugeDiameter", "T2C1e300\n", false, {TooLarge(1, "T2C1e300")}, ""},
        TableCase{"FractionalTool", "T1.5C20\n", false, {FormatMessage(1, "T1.5C20")}, ""},
        TableCase{"Metric", "METRIC\n", false, {FormatMessage(1, "METRIC")}, ""},
        TableCase{"NoDiameter", "T1CX\n", false, {FormatMessage(1, "T1CX")}, ""},
        TableCase{"ToolBeyondInt", "T3e9C20\n", false, {FormatMessage(1, "T3e9C20")}, ""},
        TableCase{"NaNDiameter", "T1Cnan\n", false, {FormatMessage(1, "T1Cnan")}, ""},
        TableCase{"InfiniteDiameter", "T1Cinf\n", false, {FormatMessage(1, "T1Cinf")}, ""},
        TableCase{"NegativeBeyondInt", "T1C-1e30\n", false, {FormatMessage(1, "T1C-1e30")}, ""},
        TableCase{"Duplicate",
                  "T1C20\r\nT2C30\r\nT1C40\r\n",
                  false,
                  {Duplicate(1, "T1C40")},
                  "T1=200 T2=300"},
        // a rejected line is judged for its size too
        TableCase{"FormatAndTooLarge",
                  "T1.5C9999\n",
                  false,
                  {FormatMessage(1, "T1.5C9999"), TooLarge(1, "T1.5C9999")},
                  ""},
        TableCase{"DuplicateAndTooLarge",
                  "T1C1\nT1C5000\n",
                  false,
                  {Duplicate(1, "T1C5000"), TooLarge(2, "T1C5000")},
                  "T1=10"},
        // later messages show the corrected line
        TableCase{"CommaThenTooLarge",
                  "T1C80,5\n",
                  false,
                  {Commas("T1C80,5", "T1C80.5"), TooLarge(1, "T1C80.5")},
                  ""},
        TableCase{"TextShownAsRead",
                  "T\0C\xC5\xA1\n"s,
                  false,
                  {FormatMessage(1, "T\\x00C\xC5\xA1")},
                  ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrillTableWriteTest, WritesWholeMilsRounded) {
    CDrillSet drills;
    // A set without drills gives no bytes at all, neither a header nor a line end.
    EXPECT_EQ(WriteDrillTable(drills), "");
    for (auto [tool, diameter] : std::vector<std::pair<int, int>>{
             {1, 315}, {2, 310}, {12, 4}, {3, 5}, {-4, -50}, {7, 29921}})
        drills.AddTail(new CDrill(tool, diameter));
    // Halves go up to the next mil: 315 becomes 32, 5 becomes 1, while 4 becomes 0. Lines follow
    // the order of the list, not the tool numbers, and each ends in CR LF.
    EXPECT_EQ(WriteDrillTable(drills), "T1C32\r\nT2C31\r\nT12C0\r\nT3C1\r\nT-4C-4\r\nT7C2992\r\n");
}

TEST(DrillTableWriteTest, KeepsOnlyWholeMilsThroughARoundTrip) {
    CHeadlessHost host;
    CDrillSet drills;
    drills.AddTail(new CDrill(1, 315));
    CDrillSet back;
    ASSERT_EQ(ReadDrillTable(WriteDrillTable(drills), back), ReadError::None);
    // 315 is written as "T1C32" and read as 32 mils, so 0.8 mm comes back as 320.
    EXPECT_EQ(Describe(back), "T1=320");
}

class RealDrillTable : public ::testing::TestWithParam<const char*> {};

TEST_P(RealDrillTable, ReadsAndWritesBackTheSameBytes) {
    const std::filesystem::path boards = test::SharedFolder("boards");
    // Without the shared boards the test is skipped, not failed.
    if (boards.empty()) GTEST_SKIP() << test::MissingShared("boards");
    // Binary mode keeps CR LF as it is on every platform; the comparison of bytes below depends on
    // it.
    std::ifstream in(boards / GetParam(), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened also ends up as an empty string, so this reports it by name
    // before an empty table is read successfully.
    ASSERT_FALSE(bytes.empty()) << GetParam();
    CHeadlessHost host;
    CDrillSet drills;
    ASSERT_EQ(ReadDrillTable(bytes, drills), ReadError::None);
    EXPECT_FALSE(drills.IsEmpty());
    // Holds only for tables already in the writer's own form: whole mils, CR LF and no lines that
    // the reader would pass over.
    EXPECT_EQ(WriteDrillTable(drills), bytes);
    EXPECT_TRUE(host.Transcript().empty());
}

INSTANTIATE_TEST_SUITE_P(Boards, RealDrillTable,
                         ::testing::Values("kicad6_mht-base-PTH.dri", "kicad9_cs_monitor.dri",
                                           "eagle9_fieldkit-upper_drill_1_16.dri",
                                           "grbl_mpcnc_drill.dri",
                                           "altium_inkplate6_EPD_board-RoundHoles.dri",
                                           "ekf2_drill0.dri", "protel_SE_SG_IF_V2.dri",
                                           "geda_hellboard.plated-drill.dri"));

}  // namespace
}  // namespace tebo
