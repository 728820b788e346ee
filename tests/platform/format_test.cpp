/*
 * Checks number reading, printf-like formatting, placeholder filling and Czech dates against fixed
 * answers or the C library. ParseDouble is held to strtod by one helper, fed first from a table
 * and then with random texts, so that helper depends on the process being in the C locale. The
 * locale test and the date test change state of the whole process, the numeric locale and TZ, and
 * put it back before they end, or later tests would read numbers and times differently.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <ostream>
#include <random>
#include <string>

#include "support/czech_locale.h"

namespace tebo {
namespace {

using namespace std::string_literals;

// ParseDouble must read exactly what strtod reads in the C locale (the tests run in it).
void ExpectLikeStrtod(const std::string& text) {
    char* end = nullptr;
    const double expected = std::strtod(text.c_str(), &end);
    const std::size_t expectedUsed = static_cast<std::size_t>(end - text.c_str());
    // A start value that no listed text yields, so a ParseDouble that counts characters but
    // forgets to store the number fails the comparison below.
    double value = -12345.0;
    const std::size_t used = ParseDouble(text, value);
    ASSERT_EQ(used, expectedUsed) << '"' << text << '"';
    if (used == 0) return;
    // NaN is unequal even to itself, so only being NaN is compared. Other values are compared by
    // their bytes, which tells -0.0 from 0.0 where == would not.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(value)) << '"' << text << '"';
    } else {
        EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0)
            << '"' << text << "\" gave " << value << " instead of " << expected;
    }
}

class ParseDoubleLikeStrtod : public ::testing::TestWithParam<std::string> {};

TEST_P(ParseDoubleLikeStrtod, ReadsTheSameCharactersAndValue) {
    ExpectLikeStrtod(GetParam());
}

// Many of these stop early: "1e" and "0x" use one character, "0x1p" three, "12345Y678" five.
// 9007199254740993 is 2^53 + 1, halfway between two doubles, and so tests the rounding.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDoubleLikeStrtod,
    ::testing::Values("0", "12345", "  12", "\t\n\v\f\r+5", "-7.25", "1e5", "1E-3", "1e", "1e+",
                      "2e-x", ".5", "5.", ".", "-", "+", "", " ", "+-5", "--5", "-+5", "- 5", "inf",
                      "-Infinity", "INFINITE", "nan", "-NaN", "NAN(123)", "nan(", "nan()x", "0x1A",
                      "0X1p4", "0x1.8P-1", "0x", "0xg", "0x.8", "0x.", "-0x10", "0x1p", "0x1p99999",
                      "1e400", "-1e400", "1e-400", "4.9e-324", "2.2250738585072011e-308",
                      "123456789012345678901234567890", "000000000000000000001", "12345Y678", "0X5",
                      "0Y5", "1,5", "abc", "9007199254740993", "123456789012345",
                      "1234567890123456", "0.1", "00012.50e1x", "1e+308",
                      "1.7976931348623159e308"));

TEST(ParseDoubleTest, AgreesWithStrtodOnRandomTexts) {
    const std::string alphabet = "0123456789..eE+-xXpPabfinIfNty( ) ,\t";
    std::mt19937 random(2024);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 14);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n) text += alphabet[pick(random)];
        ExpectLikeStrtod(text);
        // A failed ASSERT in the helper leaves only the helper; without this check the loop would
        // run on through the remaining texts.
        if (HasFatalFailure()) return;
    }
}

// A view has no NUL at its end, so reading on would take characters outside it: "1e" cut from
// "1e5" must give 1.0 with one character used, not 100000.
TEST(ParseDoubleTest, StaysInsideTheView) {
    const std::string buffer = "12345678";
    double value = 0;
    EXPECT_EQ(ParseDouble(std::string_view(buffer).substr(0, 3), value), 3u);
    EXPECT_EQ(value, 123.0);
    const std::string exponent = "1e5";
    EXPECT_EQ(ParseDouble(std::string_view(exponent).substr(0, 2), value), 1u);
    EXPECT_EQ(value, 1.0);
    const std::string hex = "0x1f";
    EXPECT_EQ(ParseDouble(std::string_view(hex).substr(0, 3), value), 3u);
    EXPECT_EQ(value, 1.0);
    EXPECT_EQ(ParseDouble(std::string_view(hex).substr(0, 2), value), 1u);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(ParseDouble(std::string_view(), value), 0u);
    // The literal is split because "\05" would be a single octal escape, and the s suffix keeps
    // the text after the NUL, which a plain literal would lose.
    EXPECT_EQ(ParseDouble("\0"
                          "5"s,
                          value),
              0u);  // NUL is no white space
}

struct AtoiCase {
    std::string text;
    int value;
    bool fits = true;  // the number is within int
    friend void PrintTo(const AtoiCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ParseAtoiCases : public ::testing::TestWithParam<AtoiCase> {};

TEST_P(ParseAtoiCases, ReadsTheLeadingInteger) {
    EXPECT_EQ(ParseAtoi(GetParam().text), GetParam().value) << GetParam().text;
}

// A refused number must leave the variable as it was, hence the 12345. Text without digits is not
// refused: "abc" succeeds and gives 0.
TEST_P(ParseAtoiCases, InRangeRefusesWhatIsLimited) {
    int value = 12345;
    EXPECT_EQ(ParseAtoiInRange(GetParam().text, value), GetParam().fits);
    EXPECT_EQ(value, GetParam().fits ? GetParam().value : 12345);
}

// 2147483647 and 2147483648 both read as INT_MAX, and only the second is refused. Leading zeros do
// not count against the range.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseAtoiCases,
    ::testing::Values(AtoiCase{"42", 42}, AtoiCase{" \t-17x", -17}, AtoiCase{"+5", 5},
                      AtoiCase{"abc", 0}, AtoiCase{"", 0}, AtoiCase{"- 5", 0}, AtoiCase{"12.9", 12},
                      AtoiCase{"2147483647", INT_MAX}, AtoiCase{"-2147483648", INT_MIN},
                      AtoiCase{"2147483648", INT_MAX, false},
                      AtoiCase{"-2147483649", INT_MIN, false}, AtoiCase{"0002147483647x", INT_MAX},
                      AtoiCase{"99999999999999999999", INT_MAX, false},
                      AtoiCase{"-99999999999999999999", INT_MIN, false}));

TEST(ParseAtofTest, ReadsTheLeadingNumberOrZero) {
    EXPECT_EQ(ParseAtof("1.5abc"), 1.5);
    EXPECT_EQ(ParseAtof("  -2e2"), -200.0);
    EXPECT_EQ(ParseAtof("x1"), 0.0);
    EXPECT_EQ(ParseAtof(""), 0.0);
}

TEST(FormatTest, FormatsLikePrintfInTheCLocale) {
    EXPECT_EQ(Format("%1f", 2.5), "2.500000");
    EXPECT_EQ(Format("T%dC%ld", 3, 32L), "T3C32");
    EXPECT_EQ(Format("X%05ldY%05ld", -5L, 7L), "X-0005Y00007");
    EXPECT_EQ(Format("%7.2f|%s", 100.0, "řádek"), " 100.00|řádek");
    const std::string longText(1000, 'x');
    EXPECT_EQ(Format("<%s>", longText.c_str()), "<" + longText + ">");
    EXPECT_EQ(Format("%s", ""), "");
}

TEST(FormatTest, IgnoresTheUsersNumericLocale) {
    if (!test::UseCzechLocale()) GTEST_SKIP() << "no Czech locale could be built";
    char native[16];
    std::snprintf(native, sizeof native, "%.1f", 2.5);
    // Both results are taken while the comma locale is on and checked after it is put back. A
    // reader that followed the locale would stop at the point in "10.9" and use 2 characters, not
    // 4.
    const std::string formatted = Format("%f", 2.5);
    double value = 0;
    const std::size_t used = ParseDouble("10.9", value);
    test::RestoreCLocale();
    EXPECT_STREQ(native, "2,5");  // the C library itself now writes a decimal comma
    EXPECT_EQ(formatted, "2.500000");
    EXPECT_EQ(used, 4u);
    EXPECT_EQ(value, 10.9);
}

TEST(FormatStringTest, ReplacesThePlaceholders) {
    EXPECT_EQ(FormatString1("Soubor %1 nelze otevřít", "a.drl"), "Soubor a.drl nelze otevřít");
    EXPECT_EQ(FormatString1("%1%1 %2 100%", "x"), "xx %2 100%");
    EXPECT_EQ(FormatString2("%2 -> %1", "a", "b"), "b -> a");
    EXPECT_EQ(FormatString2("%1", "%2", "z"), "%2");  // arguments are not scanned again
}

}  // namespace
}  // namespace tebo

namespace tebo {
namespace {

TEST(CzechDateTest, WritesTheDayAndTimeAsTheCzechDo) {
    const char* old = std::getenv("TZ");
    // Copied because setenv may change the storage that getenv pointed to; afterwards old is only
    // tested for null.
    const std::string keep = old ? old : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const std::time_t when = 1799004900;  // 2027-01-03 19:35:00 UTC
    EXPECT_EQ(CzechDate(when), "3. 1. 2027");
    EXPECT_EQ(CzechDateTime(when), "3. 1. 2027 19:35");
    // Taking off 19 h 35 min gives midnight and adding 5 min gives 0:05: the hour has no leading
    // zero, the minutes do.
    EXPECT_EQ(CzechDateTime(when - 19 * 3600 - 35 * 60 + 5 * 60), "3. 1. 2027 0:05");
    if (old)
        ::setenv("TZ", keep.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

}  // namespace
}  // namespace tebo
