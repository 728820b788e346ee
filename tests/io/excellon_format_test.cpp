/*
 * Checks how the format of an Excellon file is worked out and how its numbers turn into mils.
 * Detection is tested by condensing each result into one line that shows the proposed format and
 * which parts of it were stated. The number tests read a text into a CExcellonNumber first and
 * apply a format and a unit afterwards, so the same digits can be valued in several ways. The last
 * test covers comments that give a tool its size.
 */
#include "io/excellon_format.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tebo {
namespace {

// "mm TZ 3:3" and the stated parts as "UZD" (units, zeros, digits; '-' where not stated).
std::string Describe(const CExcellonDetection& d) {
    // Units, zeros and digits are printed even where nothing was stated, so the defaults and
    // guesses are compared too.
    std::string out = d.format.metric ? "mm " : "in ";
    // TZ stands for leading zeros omitted, with trailing zeros kept, and LZ for the opposite. The
    // letters name the zeros that are present.
    out += d.format.leadingOmitted ? "TZ " : "LZ ";
    out += std::to_string(d.format.integerDigits) + ":" + std::to_string(d.format.decimalDigits);
    out += ' ';
    out += d.unitsStated ? 'U' : '-';
    out += d.zerosStated ? 'Z' : '-';
    out += d.digitsStated ? 'D' : '-';
    // Set when the coordinates carry points; the digit counts shown before it are then only a
    // default.
    if (d.decimal) out += " decimal";
    if (d.fixedWidth) out += " fixed";
    // In the cases below this is absent when the units are stated and the numbers are settled too:
    // by decimal points, or by stated digits together with stated zeros or a fixed width. "U-D
    // fixed" is therefore no guess, while "UZ-" is one.
    if (d.Guessed()) out += " guessed";
    return out;
}

struct DetectCase {
    const char* name;
    std::string input;
    std::string expected;
    friend void PrintTo(const DetectCase& c, std::ostream* os) { *os << c.name; }
};

class ExcellonDetection : public ::testing::TestWithParam<DetectCase> {};

// The whole line is compared, so a case fails if the right format is proposed but wrongly marked
// as stated or guessed.
TEST_P(ExcellonDetection, ProposesTheFormat) {
    EXPECT_EQ(Describe(DetectExcellonFormat(GetParam().input)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ExcellonDetection,
    ::testing::Values(
        // Statements of the header.
        DetectCase{"MetricKeywordWithDigits", "M48\nMETRIC,TZ,000.000\n%\nT1\nX1Y20\n",
                   "mm TZ 3:3 UZD"},
        DetectCase{"InchTrailingOmitted", "M48\nINCH,LZ\n%\nT1\nX02Y0125\n",
                   "in LZ 2:4 UZ-"
                   " guessed"},
        DetectCase{"DigitsPatternOnly", "M48\nMETRIC,0000.00\n%\nT1\nX001234Y004321\n",
                   "mm TZ 4:2 U-D fixed"},
        DetectCase{"UnitsCodeInTheBody", "M48\nT1C.5\n%\nM71\nT1\nX126467Y128118\nX1397Y0958\n",
                   "mm LZ 3:3 U-- guessed"},
        DetectCase{"InchCodeWithZeros", "M48\nM72,TZ\n%\nT1\nX5Y-12\n", "in TZ 2:4 UZ- guessed"},
        DetectCase{"ThreeSpacedAsAHeader", "M48\n  INCH , TZ \n%\nT1\nX10Y200\n",
                   "in TZ 2:4 UZ- guessed"},
        DetectCase{"LowerCaseStatements", "m48\nmetric,tz,000.000\n%\nt1\nx1y20\n",
                   "mm TZ 3:3 UZD"},
        // A trailing comment is no part of the statement, nor its numbers coordinates.
        DetectCase{"TrailingComments", "M48\nINCH,LZ ;zeros\n%\nT1\nX02Y0125 ; X1234567\n",
                   "in LZ 2:4 UZ- guessed"},
        // Comments of known writers.
        DetectCase{"FileFormatComment", "M48\n;FILE_FORMAT=2:3\nINCH,LZ\n%\nT1\nX0152Y00455\n",
                   "in LZ 2:3 UZD"},
        DetectCase{"KicadFormatComment",
                   "M48\n;FORMAT={3:3/ absolute / metric / suppress trailing zeros}\n%\nT1\n"
                   "X012Y0034\n",
                   "mm LZ 3:3 UZD"},
        DetectCase{"KicadKeepZeros",
                   "M48\n;FORMAT={2:4/ absolute / inch / keep zeros}\n%\nT1\n"
                   "X001600Y021800\n",
                   "in TZ 2:4 UZD fixed"},
        DetectCase{"MentorFormatComment",
                   "; Format  : 3.3 / Absolute / MM / Leading\nM48\n%\nT1\nX19827Y3803\n",
                   "mm TZ 3:3 UZD"},
        DetectCase{"MentorTrailing",
                   "; Format  : 2.4 / Absolute / Inch / Trailing\nM48\n%\nT1\n"
                   "X035319Y00615\n",
                   "in LZ 2:4 UZD"},
        DetectCase{"KeywordBeforeComment",
                   "M48\n;FILE_FORMAT=2:4\nMETRIC,LZ,000.000\n%\nT1\nX1Y22\n", "mm LZ 3:3 UZD"},
        // The file's own numbers.
        DetectCase{"DecimalPoints", "M48\nMETRIC\n%\nT1\nX12.5Y-3.25\nX1.Y2.\n",
                   "mm TZ 3:3 U-- decimal"},
        DetectCase{"NoStatementAllDigitsWritten", "%\nT1C0.028\nX002250Y002300\nX012400Y003850\n",
                   "in TZ 2:4 --- fixed guessed"},
        DetectCase{"EightDigitsInInch", "%\nT1\nX00004990Y00254705\nX00218000Y00154705\n",
                   "in TZ 3:5 --- fixed guessed"},
        DetectCase{"LeadingZerosWrittenMeansTrailingOmitted",
                   "%\nT1C.015\nX01095Y01056\nX01095Y0127\nX03435Y0153\n", "in LZ 2:4 --- guessed"},
        DetectCase{"NoLeadingZerosMeansLeadingOmitted",
                   "%\nT1C.0197\nX7003Y2682\nX11403Y4082\n"
                   "X8603Y6180\n",
                   "in TZ 2:4 --- guessed"},
        DetectCase{"LargeToolsMeanMillimetres", "%\nT1C0.8\nT2C1.0\nX40500Y6270\nX47730Y16690\n",
                   "mm TZ 3:3 --- guessed"},
        DetectCase{"HolesizeCommentInMils",
                   ";T01 Holesize 1. = 12.000000 Tolerance = +0/-0 PLATED MILS\n%\nT01\n"
                   "X004450Y000200\nX028815Y017709\n",
                   "in TZ 2:4 --- fixed guessed"},
        DetectCase{"HolesizeCommentInMillimetres",
                   ";T01 Holesize 1. = 0.330200 Tolerance = +0/-0 PLATED MM\n%\nT01\n"
                   "X108128Y012014\nX012370Y007048\n",
                   "mm TZ 3:3 --- fixed guessed"},
        DetectCase{"NarrowFixedNumbersAreSuppressedOnes",
                   "M72\nM48\n%\nT1\nX35790Y26070\n"
                   "X68290Y22490\n",
                   "in TZ 2:4 U-- fixed guessed"},
        // The numbers overrule a statement that gives no plausible board.
        DetectCase{"ZerosStatedTheOtherWayRound",
                   "M48\nINCH,TZ,00.0000\n%\nT1\nX2Y2\nX0125Y0125\n"
                   "X03Y03\n",
                   "in LZ 2:4 U-D guessed"},
        DetectCase{"ZeroSetIsNoHole", "%\nG93X0Y0\nT1C0.028\nX002250Y002300\nX012400Y003850\n",
                   "in TZ 2:4 --- fixed guessed"},
        DetectCase{"NothingAtAll", "", "in TZ 2:4 --- guessed"}),
    [](const ::testing::TestParamInfo<DetectCase>& info) { return info.param.name; });

// Digits without a point are placed by the format: under 2:4 inch, 0125 aligned to the left is
// 01.2500 inch or 1250 mils, while 12345 aligned to the right is 01.2345 inch or 1234.5 mils.
TEST(ExcellonNumberValue, FollowsTheFormat) {
    struct Case {
        const char* text;
        // The values are, in order, metric, leadingOmitted, integerDigits and decimalDigits.
        CExcellonFormat format;
        // The units in force for this number, passed separately from the format. This argument
        // decides: 1.5 with a metric format and false here is 1.5 inch, or 1500 mils.
        bool metric;
        double mils;
    };
    const Case cases[] = {
        {"12345", {false, true, 2, 4}, false, 1234.5},     // right-aligned 2:4 inch
        {"012345", {false, false, 2, 4}, false, 1234.5},   // left-aligned, all digits
        {"0125", {false, false, 2, 4}, false, 1250.0},     // left-aligned, trailing left out
        {"-0125", {false, false, 2, 4}, false, -1250.0},   // sign first
        {"+254", {true, true, 3, 3}, true, 10.0},          // 0.254 mm
        {"2540", {true, false, 3, 3}, true, 10000.0},      // 254.0 mm
        {"1.5", {true, true, 3, 3}, false, 1500.0},        // a point wins over the format
        {"1.5", {false, true, 2, 4}, true, 1.5 / 0.0254},  // whatever the units
        {"00005", {false, true, 2, 4}, false, 0.5},        // a half mil stays exactly one
    };
    for (const Case& c : cases) {
        std::string_view s = c.text;
        // Start of the number on entry and the position after its last character on return, so
        // reaching the end proves that the sign and the point were consumed too.
        std::size_t pos = 0;
        CExcellonNumber n;
        ASSERT_TRUE(ReadExcellonNumber(s, pos, n)) << c.text;
        EXPECT_EQ(pos, s.size()) << c.text;
        EXPECT_NEAR(c.format.Mils(n, c.metric), c.mils, 1e-9) << c.text;
    }
    // Compared exactly, unlike the loop above. Half a mil lies on the border between two whole
    // mils, so the slightest error in the value could change the result of a later rounding.
    EXPECT_EQ(CExcellonFormat({false, true, 2, 4})
                  .Mils(
                      [] {
                          CExcellonNumber n;
                          std::size_t pos = 0;
                          ReadExcellonNumber("00005", pos, n);
                          return n;
                      }(),
                      false),
              0.5);
}

// The limit treats the two sides of the point differently: surplus decimals are dropped, while a
// whole number that does not fit is marked as too long.
TEST(ExcellonNumberValue, KeepsAtMostTwelveDigits) {
    CExcellonNumber n;
    std::size_t pos = 0;
    ASSERT_TRUE(ReadExcellonNumber("1.23456789012345678", pos, n));
    EXPECT_FALSE(n.tooLong);
    // The point is not part of the mantissa: twelve digits are kept, eleven of them after the
    // point, so the value is 123456789012 / 10^11.
    EXPECT_EQ(n.mantissa, 123456789012u);
    EXPECT_EQ(n.fraction, 11);
    // The previous call moved the position, so it has to be set back before another text is read.
    pos = 0;
    ASSERT_TRUE(ReadExcellonNumber("1234567890123", pos, n));
    EXPECT_TRUE(n.tooLong);
    pos = 0;
    // A sign and a point without a digit are no number, and the position stays where it was, so
    // the caller can still look at the same characters.
    EXPECT_FALSE(ReadExcellonNumber("-.", pos, n));
    EXPECT_EQ(pos, 0u);
}

// The result is in mils whatever the unit of the comment: 0.3302 mm is 13 mils and 0.1 inch is
// 100.
TEST(ExcellonHolesizeComment, GivesTheToolAndItsSize) {
    struct Case {
        const char* comment;
        bool ok;
        int tool;
        double mils;
    };
    // When a comment has both a T number and a Holesize number, the T number names the tool, so
    // the row with T07 and Holesize 3 gives 7. Without a T number, the one after Holesize is used.
    // A missing unit or tool number makes the comment unusable.
    const Case cases[] = {
        {";T01 Holesize 1. = 12.000000 Tolerance = +0.0/-0.0 PLATED MILS Quantity = 241", true, 1,
         12.0},
        {";T07 Holesize 3. = 0.330200 Tolerance = +0/-0 PLATED MM Quantity = 668", true, 7,
         0.3302 / 0.0254},
        {";Holesize 2 =   39.0 PLATED MILS", true, 2, 39.0},
        {";Holesize 4 = 0.1000 inch", true, 4, 100.0},
        {";Holesize 4 = 0.1000", false, 0, 0.0},  // no units
        {";Holesize = 0.1 inch", false, 0, 0.0},  // no tool
        {"; drill sizes", false, 0, 0.0},
    };
    for (const Case& c : cases) {
        int tool = 0;
        double mils = 0.0;
        EXPECT_EQ(ParseHolesizeComment(c.comment, tool, mils), c.ok) << c.comment;
        // After a failed parse only the return value is checked; nothing is required of the two
        // outputs.
        if (c.ok) {
            EXPECT_EQ(tool, c.tool) << c.comment;
            EXPECT_NEAR(mils, c.mils, 1e-9) << c.comment;
        }
    }
}

}  // namespace
}  // namespace tebo
