/*
 * Checks how a line of input is made fit to quote in a message: LineExcerpt cuts it after 200
 * characters, PrintableText escapes bytes that are not printable UTF-8, and QuotedLine does both
 * in that order. The last test goes through the real readers, feeding ReadDrillTable and
 * ReadDrillData huge lines and comparing the warnings that a CHeadlessHost recorded.
 */
#include "io/line_excerpt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/script/headless_host.h"
#include "io/drill_data_reader.h"
#include "io/drill_table_file.h"
#include "model/model_test_util.h"

namespace tebo {
namespace {

using test::Warning;
using namespace std::string_literals;

// The piece is a std::string so that it may hold a NUL; such a piece has to be built with an
// explicit length, since a plain literal would end at the NUL and give an empty one.
std::string Repeat(const std::string& piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// The limit counts characters, not bytes: 200 two-byte letters are 400 bytes and stay whole. The
// ellipsis comes on top of the 200 and appears only when something was cut. Malformed input counts
// too: in "\xC3\x80\x80" the lead byte takes one follower and the spare byte counts alone, two
// characters in all, so 150 repeats are 300 characters and are cut to 100 repeats.
TEST(LineExcerpt, KeepsShortLinesAndCutsLongOnesAfterTwoHundredCharacters) {
    const std::string a200 = Repeat("a", 200);
    const std::string cz200 = Repeat("č", 200);  // two bytes each
    struct Case {
        const char* name;
        std::string line;
        std::string excerpt;
    } cases[] = {
        {"empty", "", ""},
        {"short", "TEST", "TEST"},
        {"exactly 200", a200, a200},
        {"201", a200 + "b", a200 + "…"},
        {"ten million", Repeat("X", 10'000'000), Repeat("X", 200) + "…"},
        {"200 two-byte characters", cz200, cz200},
        {"cut after whole two-byte characters", cz200 + "x", cz200 + "…"},
        {"three- and four-byte characters", Repeat("€😀", 101), Repeat("€😀", 100) + "…"},
        {"a cut never splits a character", Repeat("a", 199) + "čd", Repeat("a", 199) + "č…"},
        {"stray continuation bytes count one each", Repeat("\x80", 300), Repeat("\x80", 200) + "…"},
        {"a lead byte takes at most its followers", Repeat("\xC3\x80\x80", 150),
         Repeat("\xC3\x80\x80", 100) + "…"},
        {"NUL bytes are characters", Repeat(std::string(1, '\0'), 201),
         Repeat(std::string(1, '\0'), 200) + "…"},
    };
    for (const Case& c : cases) EXPECT_EQ(LineExcerpt(c.line), c.excerpt) << c.name;
}

// Validity is judged per UTF-8 sequence but escaped per byte, so a truncated "\xE2\x82" gives two
// escapes. The rows come in pairs around the borders: U+D7FF is kept and the surrogate U+D800
// escaped, U+10FFFF is kept and the next value escaped, U+009F is escaped and U+00A0 kept.
TEST(LineExcerpt, PrintableTextWritesEveryByteThatIsNoPrintableTextAsAnEscape) {
    struct Case {
        const char* name;
        std::string text;
        std::string printable;
    } cases[] = {
        {"plain text", "T1C0.8 X100Y-2", "T1C0.8 X100Y-2"},
        {"Czech, euro and emoji kept", "čšž € 😀 \xEF\xBF\xBF", "čšž € 😀 \xEF\xBF\xBF"},
        {"a tab kept, other controls escaped", "a\tb\x01\x1F\x7F"s + '\0',
         "a\tb\\x01\\x1F\\x7F\\x00"},
        {"carriage return and line feed", "\r\n", "\\x0D\\x0A"},
        {"stray continuation bytes", "\x8F\xBF", "\\x8F\\xBF"},
        {"lead bytes without followers", "\xC3X\xE2\x82\xF0\x9F\x98",
         "\\xC3X\\xE2\\x82\\xF0\\x9F\\x98"},
        {"a lead byte at the end", "ok\xC5", "ok\\xC5"},
        {"overlong forms", "\xC0\xAF\xC1\xBF\xE0\x80\xAF\xF0\x8F\xBF\xBF",
         "\\xC0\\xAF\\xC1\\xBF\\xE0\\x80\\xAF\\xF0\\x8F\\xBF\\xBF"},
        {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"the last character below it kept", "\xED\x9F\xBF", "\xED\x9F\xBF"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80\xF5\xFF", "\\xF4\\x90\\x80\\x80\\xF5\\xFF"},
        {"U+10FFFF kept", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"the second controls escaped, the next character kept", "\xC2\x80\xC2\x9F\xC2\xA0",
         "\\xC2\\x80\\xC2\\x9F\xC2\xA0"},
        {"a backslash kept", "C:\\x", "C:\\x"},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintableText(c.text), c.printable) << c.name;
    // A quoted line is cut first, then made printable: 200 bytes of a binary line.
    EXPECT_EQ(QuotedLine(Repeat("\x8F", 300)), Repeat("\\x8F", 200) + "…");
    // Below the limit nothing is cut and no ellipsis is added, but the control byte is still
    // escaped.
    EXPECT_EQ(QuotedLine("T\x01"), "T\\x01");
}

// The messages of the readers quote a huge line by its beginning only.
TEST(LineExcerpt, ReaderMessagesQuoteTheBeginningOfAHugeLine) {
    const std::string huge = Repeat("Q", 10'000'000);
    // Fits only a line that begins with the Q's. Where a prefix precedes them it uses up part of
    // the 200: "T1.5" leaves 196 and "X100001" leaves 193.
    const std::string shown = Repeat("Q", 200) + "…";
    // The fractional tool number makes the data reader reject the line as badly formatted.
    const std::string hugeTool = "T1.5" + huge;
    // Out of range already at a coefficient of 1.0, so the range warning is raised, which adds the
    // coefficient after the excerpt.
    const std::string hugeRange = "X100001" + huge;
    struct Case {
        const char* name;
        bool drillTable;
        std::string input;
        std::vector<std::string> messages;
    } cases[] = {
        {"data format",
         false,
         "T1\r\n" + huge + "X\r\n",
         {Warning("Chybný formát dat na řádku 2 :\n\n" + shown)}},
        {"data tool",
         false,
         hugeTool + "\r\n",
         {Warning("Chybný formát dat na řádku 1 :\n\nT1.5" + Repeat("Q", 196) + "…")}},
        {"data range",
         false,
         "T1\r\n" + hugeRange,
         {Warning("Hodnota mimo rozsah na řádku 2 :\n\nX100001" + Repeat("Q", 193) +
                  "…\n\nx koeficient 1.000000")}},
        {"drill table format",
         true,
         "T1C10\r\nTC" + huge + "\r\n",
         {Warning("Chybný formát dat na řádku 2 :\n\nTC" + Repeat("Q", 198) + "…")}},
        {"drill table duplicate",
         true,
         "T1C10\r\nT1C10" + huge,
         {Warning("Duplicitní číslo vrtáku 1 :\n\nT1C10" + Repeat("Q", 195) + "…")}},
        {"drill table too large",
         true,
         "T1C4000" + huge,
         {Warning("Příliš velký průměr vrtáku na řádku 1 :\n\nT1C4000" + Repeat("Q", 193) + "…")}},
        {"drill table commas",
         true,
         "T1C1,5" + Repeat(",", 300) + "\r\n",
         {Warning("Desetinné čárky nahrazeny tečkami :\n\nT1C1,5" + Repeat(",", 194) +
                  "…   ->  T1C1.5" + Repeat(".", 194) + "…")}},
    };
    for (const Case& c : cases) {
        // A new host for each case, so the transcript holds the messages of that case only.
        CHeadlessHost host;
        if (c.drillTable) {
            CDrillSet drills;
            // The result is left unchecked because the rows share no single outcome: the comma row
            // expects just the replacement warning, whose two texts are each cut on their own.
            ReadDrillTable(c.input, drills);
        } else {
            CPcb pcb;
            CHoleSet* current = nullptr;
            // The 1.0 is the coefficient that the range message repeats as "x koeficient
            // 1.000000"; changing it would change that expected text.
            EXPECT_EQ(ReadDrillData(c.input, pcb, 1.0, current), ReadError::Data) << c.name;
        }
        EXPECT_EQ(host.Transcript(), c.messages) << c.name;
    }
}

}  // namespace
}  // namespace tebo
