/*
 * Checks the Excellon reader from the text of a file to the board and drill table stored from it.
 * ReadExcellon produces a CExcellonBoard with one hole set per tool, the extents, the shift and an
 * error text, which is empty on success. Most tests condense that result into one line and compare
 * it, while the refusal tests compare the error and expect no sets. StoreExcellonBoard is then
 * tested on successful boards, where the order of the sets and the order of the drill table
 * differ. Coordinates are whole mils and diameters tenths of a mil.
 */
#include "io/excellon_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "model/drill_set.h"
#include "model/model_test_util.h"
#include "model/pcb.h"
#include "platform/format.h"

namespace tebo {
namespace {

// "T1 d315 (0,0) (10,0) | T2 (5,5)": every set with its tool's size and holes where the file
// places them; then the counts "holes 2 slots 0", and "unread 2 from line 7" when lines were
// not read.
std::string Describe(const CExcellonBoard& board) {
    std::string out;
    // Appended piece by piece: "literal" + std::string trips a false -Wrestrict in GCC 12.
    auto number = [&](std::int64_t v) { out += std::to_string(v); };
    // Sets appear in the order in which their tools are first used, and so the order is part of
    // the comparison.
    for (const CExcellonToolHoles& set : board.sets) {
        if (!out.empty()) out += " | ";
        out += 'T';
        number(set.tool);
        // The size is stored apart from the holes. A tool for which no size is known has no entry
        // in drills, and its text goes straight from the number to the holes.
        for (const CExcellonDrill& d : board.drills)
            if (d.tool == set.tool) {
                out += " d";
                number(d.diameter);
            }
        for (const CExcellonPoint& p : set.holes) {
            out += " (";
            // The holes have the shift already added, so it is subtracted to get back the position
            // in the file. This is how a case can expect (-2000,1250) although the stored
            // coordinates start at 0.
            number(p.x - board.shiftX);
            out += ',';
            number(p.y - board.shiftY);
            out += ')';
        }
    }
    out += "; holes ";
    number(board.holes);
    out += " slots ";
    number(board.slotCount);
    // Printed only when lines were left unread, so a case without this part also proves that every
    // line was understood.
    if (board.unreadLines) {
        out += " unread ";
        number(board.unreadLines);
        out += " from line ";
        number(board.firstUnreadLine);
    }
    return out;
}

// Digits are aligned to the right with four decimals: X10000 is 1.0000 inch or 1000 mils, and X1
// is a tenth of a mil, which rounds to 0.
const CExcellonFormat kInch24{false, true, 2, 4};     // TZ
// Digits are aligned to the left: X01 is 01.0000 inch or 1000 mils.
const CExcellonFormat kInch24Lz{false, false, 2, 4};  // LZ
// X1000 is 1.000 mm, which is 39.37 mils and rounds to 39.
const CExcellonFormat kMetric33{true, true, 3, 3};

struct ReadCase {
    const char* name;
    std::string input;
    // Given to the reader directly, without detection, so a header that says otherwise does not
    // change how the first numbers are read.
    CExcellonFormat format;
    std::string expected;
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class ExcellonRead : public ::testing::TestWithParam<ReadCase> {};

// The default options move the board to the origin, which is why cases with negative coordinates
// are read here without an error.
TEST_P(ExcellonRead, BuildsTheSets) {
    const CExcellonBoard board =
        ReadExcellon(GetParam().input, GetParam().format, CExcellonOptions{});
    // Checked first because a refused file has no sets, and the message explains the failure
    // better than an empty description.
    EXPECT_EQ(board.error, "");
    EXPECT_EQ(Describe(board), GetParam().expected);
}

// Coordinates are modal, so a missing X or Y keeps its last value. A slot becomes a row of points:
// with a 40 mil tool the step is at most 20 mils, so 100 mils take five steps and six points.
// Routing cuts only between M15 and M16 or M17, and the whole path counts as one slot. With a 400
// mil tool the step is at most 200, so the 314 mils of the half circle in ArcByCentre take two
// steps. An unread line is counted, and reading goes on after it.
INSTANTIATE_TEST_SUITE_P(
    Body, ExcellonRead,
    ::testing::Values(
        ReadCase{
            "HeaderToolsAndSelects",
            "M48\nINCH,TZ\nT1C0.0315F200S65\nT2C.04B1H2\n%\nG90\nG05\nT02\nX1Y2\nT1\nX10000Y20000\n"
            "M30\n",
            kInch24, "T2 d400 (0,0) | T1 d315 (1000,2000); holes 2 slots 0"},
        ReadCase{"OneSetPerToolInOrderOfFirstUse", "%\nT2\nX100\nT1\nX200\nT2\nX300\nT0\nM30\n",
                 kInch24, "T2 (10,0) (30,0) | T1 (20,0); holes 3 slots 0"},
        ReadCase{"ToolDefinedInTheBody", "%\nT3C0.8F200S100\nX1000Y2000\n", kMetric33,
                 "T3 d315 (39,79); holes 1 slots 0"},
        ReadCase{"SizeOnlyInAComment",
                 ";T01 Holesize 1. = 12.000000 Tolerance = +0/-0 PLATED MILS\n%\nT01\nX1\n",
                 kInch24, "T1 d120 (0,0); holes 1 slots 0"},
        ReadCase{"ModalCoordinates", "%\nT1\nX1000Y2000\nY3000\nX4000\n", kInch24,
                 "T1 (100,200) (100,300) (400,300); holes 3 slots 0"},
        ReadCase{"TrailingZerosOmitted", "%\nT1\nX01Y0125\nX-02\n", kInch24Lz,
                 "T1 (1000,1250) (-2000,1250); holes 2 slots 0"},
        ReadCase{"DecimalPointsAndSigns", "%\nT1\nX+1.5Y-.25\nX2.Y3\n", kInch24,
                 "T1 (1500,-250) (2000,0); holes 2 slots 0"},
        ReadCase{"MillimetresRoundedToTheNearestMil", "%\nT1\nX0.0127Y0.0126\nX-0.0127Y25.4\n",
                 kMetric33, "T1 (1,0) (-1,1000); holes 2 slots 0"},
        ReadCase{"UnitsSwitchInTheBody", "M48\nINCH\n%\nT1\nX1.0\nM71\nX25.4\nM72\nX2.0\n", kInch24,
                 "T1 (1000,0) (1000,0) (2000,0); holes 3 slots 0"},
        ReadCase{"FirstUnitsFollowTheChosenFormat", "M48\nINCH\n%\nT1\nX25.4\nM71\nX1.0\n",
                 kMetric33, "T1 (1000,0) (1000,0); holes 2 slots 0"},
        ReadCase{"RepeatCodes", "%\nT1\nX0Y0\nR3X1000\nR2Y-500X0\n", kInch24,
                 "T1 (0,0) (100,0) (200,0) (300,0) (300,-50) (300,-100); holes 6 slots 0"},
        ReadCase{"EndStopsTheRead", "%\nT1\nX1\nM30\nX2\n", kInch24, "T1 (0,0); holes 1 slots 0"},
        ReadCase{"EndWithoutRewind", "%\nT1\nX10000\nM00\nX20000\n", kInch24,
                 "T1 (1000,0); holes 1 slots 0"},
        ReadCase{"RewindMarkAndCommentsIgnored",
                 "%\nM48\n;a comment X99\n(another X99)\n%\nT1\nX1000\n%\nX2000\n", kInch24,
                 "T1 (100,0) (200,0); holes 2 slots 0"},
        ReadCase{"TrailingCommentKeepsTheHole",
                 "M48\nINCH,TZ ;units\nT1C0.020 ;T2 X99\n%\nT1\nX10000Y10000 ;fiducial\n"
                 "X20000Y10000(mark X5)\n\tX30000 ; \n",
                 kInch24, "T1 d200 (1000,1000) (2000,1000) (3000,1000); holes 3 slots 0"},
        ReadCase{"LowerCaseLetters", "m48\nmetric\nt1c0.8\n%\nt1\nx1.0y2.0\nx0y0g85x1.0y0\nm30\n",
                 kMetric33, "T1 d315 (39,79) (0,0) (13,0) (26,0) (39,0); holes 1 slots 1"},
        ReadCase{"UnreadLinesAreCountedFromTheFirst",
                 "%\nT1\nX1000\nX2000 #5\nX 3000\nX4000\nX12 MAYBE\nM30\nX\n", kInch24,
                 "T1 (100,0) (400,0); holes 2 slots 0 unread 3 from line 4"},
        ReadCase{"CodeAfterAClosedCommentIsReported",
                 "%\nT1\nX1000(mark)Y2000\n(a) X2000\nX3000 (b) ;c\n", kInch24,
                 "T1 (300,0); holes 1 slots 0 unread 2 from line 3"},
        ReadCase{"HeaderEndedByAToolSelect",
                 "M48\nINCH,TZ\nT1C0.020\nT2C0.040\nT2\nX10000Y10000\nM30\n", kInch24,
                 "T2 d400 (1000,1000); holes 1 slots 0"},
        ReadCase{"HeaderEndedByCoordinates", "M48\nINCH,TZ\nT1C0.020\nX10000Y10000\nT1\nX2000\n",
                 kInch24, "T0 (1000,1000) | T1 d200 (200,1000); holes 2 slots 0"},
        ReadCase{"LineEnds", "%\rT1\r\nX1000\nX2000\r\rX3000", kInch24,
                 "T1 (100,0) (200,0) (300,0); holes 3 slots 0"},
        ReadCase{"ZeroSetMovesTheOrigin", "%\nG93X10000Y0\nT1\nX1000Y1000\n", kInch24,
                 "T1 (1100,100); holes 1 slots 0"},
        ReadCase{"DrillModeCodes", "%\nG81\nT1\nX1000\nG05\nX2000\n", kInch24,
                 "T1 (100,0) (200,0); holes 2 slots 0"},
        // Slots: rows of holes at most half the diameter apart, both ends included.
        ReadCase{"G85Slot", "M48\nT1C0.040\n%\nT1\nX0Y0G85X1000Y0\n", kInch24,
                 "T1 d400 (0,0) (20,0) (40,0) (60,0) (80,0) (100,0); holes 0 slots 1"},
        ReadCase{"G85SlotShorterThanAStep", "M48\nT1C0.040\n%\nT1\nX0Y0G85X150Y0\nX0Y0G85Y0\n",
                 kInch24, "T1 d400 (0,0) (15,0) (0,0); holes 0 slots 2"},
        ReadCase{"RoutedPath",
                 "M48\nT1C0.100\n%\nT1\nG00X0Y0\nM15\nG01X1000Y0\nY1000\nM16\nG05\nX5000Y5000\n",
                 kInch24,
                 "T1 d1000 (0,0) (50,0) (100,0) (100,50) (100,100) (500,500); holes 1 slots 1"},
        ReadCase{"RetractBySeventeen", "M48\nT1C0.100\n%\nT1\nG00X0Y0\nM15\nG01X1000\nM17\n",
                 kInch24, "T1 d1000 (0,0) (50,0) (100,0); holes 0 slots 1"},
        ReadCase{"ArcByRadius", "M48\nT1C0.100\n%\nT1\nG00X0Y0\nM15\nG03X2000Y0A1000\nM16\n",
                 kInch24,
                 // A half circle of radius 100 below the chord, counter-clockwise: 314 mils in
                 // seven steps of at most 50.
                 "T1 d1000 (0,0) (10,-43) (38,-78) (78,-97) (122,-97) (162,-78) (190,-43) "
                 "(200,0); holes 0 slots 1"},
        ReadCase{"ArcByCentre", "M48\nT1C0.4\n%\nT1\nG00X1000Y0\nM15\nG02X-1000Y0I-1000J0\nM16\n",
                 kInch24, "T1 d4000 (100,0) (0,-100) (-100,0); holes 0 slots 1"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// The format is not part of a case: all of them are read as kInch24, so X1000010 means 100001
// mils.
struct RefusedCase {
    const char* name;
    std::string input;
    // Whether the board may be moved to the origin. Some files are refused only without the move,
    // others in spite of it.
    bool shift;
    std::string message;
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class ExcellonRefused : public ::testing::TestWithParam<RefusedCase> {};

// A refusal is complete: holes read before the faulty line are not handed out, as in Incremental,
// where X1 comes before the G91.
TEST_P(ExcellonRefused, SaysWhyAndGivesNoHoles) {
    CExcellonOptions options;
    options.shiftToOrigin = GetParam().shift;
    const CExcellonBoard board = ReadExcellon(GetParam().input, kInch24, options);
    EXPECT_EQ(board.error, GetParam().message);
    EXPECT_TRUE(board.sets.empty());
}

// Both ends belong to the text of the message, so a changed coordinate limit has to be changed
// here as well.
const std::string kRange = "Díry souboru leží mimo rozsah souřadnic programu (0 až 100000 mil).";

// The shift helps only if the board is narrow enough: from 0 to 100001 mils is still too wide. A
// single far hole would land on 0, yet X99999999999 is refused even so. The hole limit is reported
// ahead of the range: the slot in SlotOfTooManyHoles is also far wider than 100000 mils. The
// length given for BinaryBytes keeps the zero byte and what follows it, which a plain literal
// would cut off. Line numbers in the messages count from 1 and include the header.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ExcellonRefused,
    ::testing::Values(
        RefusedCase{"Incremental", "%\nT1\nX1\nG91\nX2\n", true,
                    "Soubor používá přírůstkové souřadnice (G91 na řádku 4), ty program nečte."},
        RefusedCase{"IncrementalInput", "M48\nICI,ON\n%\nT1\nX1\n", true,
                    "Soubor používá přírůstkové souřadnice (ICI,ON na řádku 2), ty program "
                    "nečte."},
        RefusedCase{"NotExcellon", "hello world\nthis is text\nX12 maybe\n", true,
                    "Soubor není ve formátu Excellon."},
        RefusedCase{"BinaryBytes", std::string("\x01\x02\x00\xff\n\x10", 6), true,
                    "Soubor není ve formátu Excellon."},
        RefusedCase{"NoHoles", "M48\nINCH\nT1C0.01\n%\nT1\nM30\n", true,
                    "Soubor ve formátu Excellon neobsahuje žádné díry."},
        RefusedCase{"RapidMovesCutNothing",
                    "M48\nT1C0.100\n%\nT1\nG00X0Y0\nG01X1000\nG00X2000\nM30\n", true,
                    "Soubor ve formátu Excellon neobsahuje žádné díry."},
        RefusedCase{"BelowZeroUnshifted", "%\nT1\nX-10\n", false, kRange},
        RefusedCase{"BeyondTheLimitUnshifted", "%\nT1\nX1000100\n", false, kRange},
        RefusedCase{"WiderThanTheRange", "%\nT1\nX0\nX1000010\n", true, kRange},
        RefusedCase{"NumberTooLong", "%\nT1\nX1234567890123456\n", true, kRange},
        RefusedCase{"FarBeyondEvenAfterTheShift", "%\nT1\nX99999999999\n", true, kRange},
        RefusedCase{"SlotOfTooManyHoles", "M48\nT1C0.00001\n%\nT1\nX0G85X99999999\n", true,
                    "Soubor obsahuje více než 20000000 děr."},
        RefusedCase{"BadToolNumber", "%\nT1.5\nX1\n", true, "Chybné číslo nástroje na řádku 2."}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// The repeat count comes straight from the file, so the limit must stop the expansion early;
// storing 999999999 holes before checking would exhaust memory.
TEST(ExcellonRepeat, ARepeatCodeBeyondTheHoleLimitIsRefusedAtTheLimit) {
    CExcellonOptions options;
    // The limit is an option, and the message shows the value in force instead of the default of
    // 20000000.
    options.maxHoles = 1000;
    const CExcellonBoard board = ReadExcellon("%\nT1\nX1\nR999999999X1\n", kInch24, options);
    EXPECT_EQ(board.error, "Soubor obsahuje více než 1000 děr.");
    EXPECT_TRUE(board.sets.empty());
    // The limit itself is still allowed: one hole and nine repeats make exactly 10.
    options.maxHoles = 10;
    EXPECT_TRUE(ReadExcellon("%\nT1\nX1\nR9X1\n", kInch24, options).Ok());
}

// One shift is used for the whole board, so the tools keep their places relative to each other.
// The smallest x comes from T1 and the smallest y from T2.
TEST(ExcellonShift, MovesTheSmallestXAndYToZero) {
    const CExcellonBoard board =
        ReadExcellon("%\nT1\nX-10000Y5000\nT2\nX20000Y-5000\n", kInch24, CExcellonOptions{});
    ASSERT_TRUE(board.Ok());
    ASSERT_EQ(board.sets.size(), 2u);
    // The file has T1 at (-1000,500); adding the shift of (1000,500) gives (0,1000).
    EXPECT_EQ(board.sets[0].holes[0].x, 0);
    EXPECT_EQ(board.sets[0].holes[0].y, 1000);
    EXPECT_EQ(board.sets[1].holes[0].x, 3000);
    EXPECT_EQ(board.sets[1].holes[0].y, 0);
    // The extents are those of the file before the shift, so the stored range is found by adding
    // shiftX and shiftY to them.
    EXPECT_EQ(board.minX, -1000);
    EXPECT_EQ(board.maxX, 2000);
    EXPECT_EQ(board.minY, -500);
    EXPECT_EQ(board.maxY, 500);
    EXPECT_EQ(board.shiftX, 1000);
    EXPECT_EQ(board.shiftY, 500);
}

TEST(ExcellonStore, GivesTheBoardAndTheDrillTable) {
    // T2 is used first, T7 has no size and T5 has no holes, so the sets and the drill table must
    // differ in both order and content.
    const CExcellonBoard board = ReadExcellon(
        "M48\nMETRIC\nT1C0.8\nT2C1.0\nT5C3.0\n%\nT2\nX1.0Y2.0\nT7\nX3.0Y4.0\nT1\nX0Y0\n", kMetric33,
        CExcellonOptions{});
    ASSERT_TRUE(board.Ok());
    CPcb pcb;
    CDrillSet drills;
    StoreExcellonBoard(board, pcb, drills);
    // The board keeps the order of first use and includes T7, since holes do not need a known size
    // to be stored.
    EXPECT_EQ(test::Describe(pcb), "T2 (39,79) | T7 (118,157) | T1 (0,0)");
    EXPECT_EQ(pcb.m_minX, 0);
    EXPECT_EQ(pcb.m_maxX, 118);
    // 4.0 mm is 157.48 mils, so the largest y is rounded to 157.
    EXPECT_EQ(pcb.m_maxY, 157);
    std::string table;
    for (const CDrill* d : drills) table += Format("T%d=%d ", d->m_tool, d->m_diameter);
    // In the header's order, unused T5 too; T7 has no size.
    EXPECT_EQ(table, "T1=315 T2=394 T5=1181 ");
}

// Apart from the type of the same name in the drill table tests, because each stands in the
// unnamed namespace of its own source file.
struct TableCase {
    const char* name;
    std::string input;
    // One entry per tool, each followed by a blank, so the expected text ends with a blank too.
    std::string expected;  // "T1=315 T2=394 "
    friend void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }
};

class ExcellonDrillTable : public ::testing::TestWithParam<TableCase> {};

// The drill table holds every tool with a size in the order the file first defines or uses
// it; a tool defined and never used keeps its row without a hole set.
TEST_P(ExcellonDrillTable, KeepsEveryToolInTheOrderOfDefinition) {
    // Sizes in these cases are millimetres: 0.8 gives 315, 1.0 gives 394 and 3.0 gives 1181 tenths
    // of a mil.
    const CExcellonBoard board = ReadExcellon(GetParam().input, kMetric33, CExcellonOptions{});
    // Stops here on a refused file, since only a board that was read successfully is meant to be
    // stored.
    ASSERT_TRUE(board.Ok()) << board.error;
    CPcb pcb;
    CDrillSet drills;
    StoreExcellonBoard(board, pcb, drills);
    std::string table;
    for (const CDrill* d : drills) table += Format("T%d=%d ", d->m_tool, d->m_diameter);
    EXPECT_EQ(table, GetParam().expected);
}

// A tool's row is placed by its first definition, but its size comes from the last one: T1 defined
// as 0.8 and later as 3.0 stays first with 1181. A size known only from a comment does not reserve
// a place, so T4 follows T1 and T5, which the header defines before T4 is used. A size of 0 counts
// as no size, so T1C0 gets no row even though the tool makes a hole.
INSTANTIATE_TEST_SUITE_P(
    Tools, ExcellonDrillTable,
    ::testing::Values(
        TableCase{"HeaderOrderNotFirstUse",
                  "M48\nMETRIC\nT3C3.0\nT1C0.8\nT2C1.0\n%\nT2\nX1.0\nT1\nX2.0\n",
                  "T3=1181 T1=315 T2=394 "},
        TableCase{"DefinedInTheBodyAndNeverUsed", "%\nT2C1.0\nX1.0\nT1C0.8\nX2.0\nT3C3.0\nM30\n",
                  "T2=394 T1=315 T3=1181 "},
        TableCase{"LaterDefinitionGivesTheSizeNotThePlace",
                  "M48\nMETRIC\nT1C0.8\nT2C1.0\nT1C3.0\n%\nT2\nX1.0\n", "T1=1181 T2=394 "},
        TableCase{"UsedToolSizedOnlyByACommentAtItsFirstUse",
                  ";Holesize 4 = 1.0 MM\nM48\nMETRIC\nT1C0.8\nT5C3.0\n%\nT4\nX1.0\nT1\nX2.0\n",
                  "T1=315 T5=1181 T4=394 "},
        TableCase{"ToolWithoutAnySizeHasNoRow",
                  "M48\nMETRIC\nT1C0\nT2C1.0\n%\nT1\nX1.0\nT7\nX2.0\n", "T2=394 "}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tebo
