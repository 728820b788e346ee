/*
 * Checks which board ReadDrillData builds from a text, where it stops and which messages it
 * raises. Good and bad inputs stand in two tables, and each case runs on a new board with a
 * CHeadlessHost whose transcript collects the messages. Describe turns the board into text, holes
 * in brackets and sets parted by bars, so contents and order are compared in one step. The tests
 * at the end cover several reads into one board and the tolerance of IsNearInteger.
 */
#include "io/drill_data_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "hosts/script/headless_host.h"
#include "model/model_test_util.h"

namespace tebo {
namespace {

using namespace std::string_literals;
using test::Describe;
using test::Warning;

// One input that must be read without a message. PrintTo makes GoogleTest show the name and not
// the raw input, which may hold control bytes or a megabyte of filler.
struct GoodCase {
    const char* name;
    std::string input;
    double coefficient;
    std::string board;
    friend void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }
};

class DrillDataReaderGood : public ::testing::TestWithParam<GoodCase> {};

TEST_P(DrillDataReaderGood, BuildsTheBoardWithoutAMessage) {
    const GoodCase& c = GetParam();
    CHeadlessHost host;
    CPcb pcb;
    // Belongs to no board, so a reader that kept it would put holes where Describe does not see
    // them. With empty input, current must still change from it to the tail of the empty board.
    CHoleSet stale(99);
    CHoleSet* current = &stale;  // the reader starts without a current set
    EXPECT_EQ(ReadDrillData(c.input, pcb, c.coefficient, current), ReadError::None);
    EXPECT_EQ(Describe(pcb), c.board);
    EXPECT_EQ(current, pcb.GetTail());
    EXPECT_EQ(host.Transcript(), std::vector<std::string>{});
}

// A missing axis keeps its last value, so Y300 after X100Y200 gives (100,300). Fractions are cut:
// T2.005 is within a hundredth of 2 and becomes tool 2, X10.9 becomes 10. The coefficient comes
// before the range check, and the limit is included: 40000 x 2.5 = 100000 passes. Numbers may have
// an exponent or be hexadecimal, so 1e2 is 100 and 0x10 is 16, while X5,7 ends at the comma. The s
// suffix keeps the NUL inside the string. The lambda gives the test names, so names must be unique
// and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrillDataReaderGood,
    ::testing::Values(
        GoodCase{"Empty", "", 1.0, ""}, GoodCase{"OnlyMarks", "%\r\nM48\r\nM30\r\n", 1.0, ""},
        GoodCase{"CarriesAnAxis", "T1\r\nX100Y200\r\nY300\r\n", 1.0, "T1 (100,200) (100,300)"},
        GoodCase{"StartsAtZero", "T1\nY300\n", 1.0, "T1 (0,300)"},
        GoodCase{"CarriesX", "T1\nX7\nX8Y9\nY10\n", 1.0, "T1 (7,0) (8,9) (8,10)"},
        GoodCase{"NearlyWholeTool", "T2.005\nX1Y1", 1.0, "T2 (1,1)"},
        GoodCase{"NearlyWholeNegative", "T-0.004\nT-7\n", 1.0, "T0 | T-7"},
        GoodCase{"BlanksAfterLetters", "T 3\nX 10 Y\t20\n", 1.0, "T3 (10,20)"},
        GoodCase{"SmallLettersIgnored", "T1\nx10y20\nX1Y1\n", 1.0, "T1 (1,1)"},
        GoodCase{"RangeLimits", "T1\nX0Y100000\nX100000Y0", 1.0, "T1 (0,100000) (100000,0)"},
        GoodCase{"Coefficient", "T1\nX40000Y10\n", 2.5, "T1 (100000,25)"},
        GoodCase{"FractionsCutOff", "T1\nX10.9Y20.9\nX.5Y1.\n", 1.0, "T1 (10,20) (0,1)"},
        GoodCase{"ToolAndHoleOnOneLine", "T1X100Y200\nX5", 1.0, "T1 (100,200) (5,200)"},
        GoodCase{"RepeatedToolStartsANewSet", "T1\r\nX1Y2\r\nT1\r\nX3Y4\r\nT2\r\n", 1.0,
                 "T1 (1,2) | T1 (3,4) | T2"},
        GoodCase{"NumberForms", "T1\nX1e2Y+5\nX-0Y0x10\nX5,7Y3\n", 1.0, "T1 (100,5) (0,16) (5,3)"},
        GoodCase{"OtherTextAround", "G90\nT1 ; drill\nX12Y34 tail\n", 1.0, "T1 (12,34)"},
        GoodCase{"LoneCrStaysInTheLine", "T1\rX5Y6\r\n", 1.0, "T1 (5,6)"},
        GoodCase{"NulAndHighBytesAreText", "T1\nX1\0Y2\n\xC5\xA1\xFF X3 Y4\n"s, 1.0,
                 "T1 (1,2) (3,4)"},
        GoodCase{"OverlongLine", "T1\n" + std::string(1 << 20, '#') + "X5Y6\n", 1.0, "T1 (5,6)"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::string input;
    double coefficient;
    // In the order they are raised; a single line can give two, one for its tool and one for its
    // coordinates.
    std::vector<std::string> messages;
    std::string board;  // what stands when the read stops (the document empties it)
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class DrillDataReaderBad : public ::testing::TestWithParam<BadCase> {};

// Lines after the rejected one are not read, while sets and holes from before it stay. In "T1,
// TEST, X1Y1" the board is a bare T1 because the third line is never reached.
TEST_P(DrillDataReaderBad, StopsAfterTheFirstRejectedLine) {
    const BadCase& c = GetParam();
    CHeadlessHost host;
    CPcb pcb;
    CHoleSet* current = nullptr;
    EXPECT_EQ(ReadDrillData(c.input, pcb, c.coefficient, current), ReadError::Data);
    EXPECT_EQ(host.Transcript(), c.messages);
    EXPECT_EQ(Describe(pcb), c.board);
}

std::string FormatMessage(int line, const std::string& text) {
    return Warning("Chybný formát dat na řádku " + std::to_string(line) + " :\n\n" + text);
}
// The coefficient is passed as the text expected in the message, with six decimals: 2.5 appears as
// 2.500000.
std::string RangeMessage(int line, const std::string& text, const char* coefficient) {
    return Warning("Hodnota mimo rozsah na řádku " + std::to_string(line) + " :\n\n" + text +
                   "\n\nx koeficient " + coefficient);
}
// Unlike the other two messages, this one names neither the line nor its text.
const std::string kBeforeTool = Warning("Řádek XY před řádkem T");

// The tool number is cut and then compared: 2.995 becomes 2, is 0.995 away and is refused, though
// 3 is nearer. A tool of nan or inf is a format error, but as a coordinate it counts as a number
// and fails the range check. The range is tested on the product: 40001 x 2.5 = 100002.5 is above
// 100000, and 1e308 x 2.5 overflows to infinity. In TAX1Y-1 the T has no number and Y is negative,
// so both messages come; in TAX both parts are malformed and one message is enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrillDataReaderBad,
    ::testing::Values(
        BadCase{"CommentWithCapitalT", "T1\nTEST\nX1Y1\n", 1.0, {FormatMessage(2, "TEST")}, "T1"},
        BadCase{"FractionalTool", "T2.5\n", 1.0, {FormatMessage(1, "T2.5")}, ""},
        BadCase{"ToolJustBelowWhole", "T2.995\n", 1.0, {FormatMessage(1, "T2.995")}, ""},
        BadCase{"Metric", "M48\nMETRIC\n", 1.0, {FormatMessage(2, "METRIC")}, ""},
        BadCase{"ToolNotANumber", "T\n", 1.0, {FormatMessage(1, "T")}, ""},
        BadCase{"ToolNaN", "Tnan\n", 1.0, {FormatMessage(1, "Tnan")}, ""},
        BadCase{"ToolInfinite", "T-inf\n", 1.0, {FormatMessage(1, "T-inf")}, ""},
        BadCase{"ToolBeyondInt", "T1\nT2147483648\n", 1.0, {FormatMessage(2, "T2147483648")}, "T1"},
        BadCase{"ToolFarBeyondInt", "T1e300\n", 1.0, {FormatMessage(1, "T1e300")}, ""},
        BadCase{"NoCoordinateNumber", "T1\nX1Y1\nXY\n", 1.0, {FormatMessage(3, "XY")}, "T1 (1,1)"},
        BadCase{"LetterAtLineEnd", "T1\r\n\r\n\rX\r\n", 1.0, {FormatMessage(3, "\\x0DX")}, "T1"},
        BadCase{"CoordinatesBeforeTool", "%\nX1Y1\nT1\n", 1.0, {kBeforeTool}, ""},
        BadCase{
            "AboveRange", "T1\nX100001Y0\n", 1.0, {RangeMessage(2, "X100001Y0", "1.000000")}, "T1"},
        BadCase{"BelowRange", "T1\nX-1Y5\n", 1.0, {RangeMessage(2, "X-1Y5", "1.000000")}, "T1"},
        BadCase{"PushedOutByCoefficient",
                "T1\nX40001Y10\n",
                2.5,
                {RangeMessage(2, "X40001Y10", "2.500000")},
                "T1"},
        BadCase{
            "NaNCoordinate", "T1\nXnanY1\n", 1.0, {RangeMessage(2, "XnanY1", "1.000000")}, "T1"},
        BadCase{"InfiniteCoordinate",
                "T1\nY-infinity\n",
                1.0,
                {RangeMessage(2, "Y-infinity", "1.000000")},
                "T1"},
        BadCase{"ProductOverflows",
                "T1\nX1e308Y1\n",
                2.5,
                {RangeMessage(2, "X1e308Y1", "2.500000")},
                "T1"},
        BadCase{"HugeDigitString",
                "T1\nX" + std::string(400, '9') + "\n",
                1.0,
                // the message quotes the first 200 characters of the line
                {RangeMessage(2, "X" + std::string(199, '9') + "…", "1.000000")},
                "T1"},
        // the coordinate part of a rejected tool line still goes into the previous set
        BadCase{"RejectedToolLineWithHole",
                "T1\nT1.5X10Y10\n",
                1.0,
                {FormatMessage(2, "T1.5X10Y10")},
                "T1 (10,10)"},
        BadCase{"TwoMessagesForOneLine",
                "T1\nTAX1Y-1\n",
                1.0,
                {FormatMessage(2, "TAX1Y-1"), RangeMessage(2, "TAX1Y-1", "1.000000")},
                "T1"},
        // Printable text is quoted as read, every other byte as an escape.
        BadCase{"TextShownAsRead",
                "T1\nX\0\xC5\xA1\n"s,
                1.0,
                {FormatMessage(2, "X\\x00\xC5\xA1")},
                "T1"},
        BadCase{"BinaryBytesShownAsEscapes",
                "T1\n\x8F\x01X\x7F\xC3\n"s,
                1.0,
                {FormatMessage(2, "\\x8F\\x01X\\x7F\\xC3")},
                "T1"},
        // A line whose tool part and coordinate part are both malformed is one fault.
        BadCase{"OneFormatMessageForAMalformedToolAndCoordinate",
                "T1\nTAX\n",
                1.0,
                {FormatMessage(2, "TAX")},
                "T1"},
        BadCase{"OverlongRejectedLine",
                "T" + std::string(100000, '1') + "\n",
                1.0,
                {FormatMessage(1, "T" + std::string(199, '1') + "…")},
                ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The three reads share one board and one current pointer, so anything the reader carried over
// would show: the second would give (500,7) instead of (0,7), and the third would add its hole to
// T2.
TEST(DrillDataReaderTest, EveryReadStartsFromTheOrigin) {
    CHeadlessHost host;
    CPcb pcb;
    CHoleSet* current = nullptr;
    ASSERT_EQ(ReadDrillData("T1\nX500Y600\n", pcb, 1.0, current), ReadError::None);
    ASSERT_EQ(ReadDrillData("T2\nY7\n", pcb, 1.0, current), ReadError::None);
    // a second read appends and carries nothing over from the first
    EXPECT_EQ(Describe(pcb), "T1 (500,600) | T2 (0,7)");
    // nor does the current set: coordinates before the first tool line are refused again
    EXPECT_EQ(ReadDrillData("X1Y1\n", pcb, 1.0, current), ReadError::Data);
    // One entry for three reads, so the first two raised nothing.
    EXPECT_EQ(host.Transcript(), std::vector<std::string>{Warning("Řádek XY před řádkem T")});
}

TEST(DrillDataReaderTest, IsNearIntegerMeansCloserThanOneHundredth) {
    EXPECT_TRUE(IsNearInteger(2.005, 2.0));
    EXPECT_TRUE(IsNearInteger(-1.0, -1.0));
    EXPECT_FALSE(IsNearInteger(2.5, 2.0));
    EXPECT_FALSE(IsNearInteger(2.02, 2.0));
    EXPECT_FALSE(IsNearInteger(2.995, 2.0));
}

}  // namespace
}  // namespace tebo
