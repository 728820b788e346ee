#include "platform/text_case.h"

#include <gtest/gtest.h>

#include <string>

namespace tebo {
namespace {

struct OrderCase {
    const char* a;
    const char* b;
    bool less, equal, startsWith;
};

TEST(TextCase, ComparesWithLetterCaseIgnored) {
    const OrderCase cases[] = {
        {"alpha", "ALPHA", false, true, true},
        {"Alpha", "beta", true, false, false},
        {"beta", "Alpha", false, false, false},
        {"ab", "abc", true, false, false},
        {"abc", "AB", false, false, true},
        {"", "", false, true, true},
        {"x", "", false, false, true},
        // Past the letters A to Z the bytes compare as they are: '_' lies between the capitals
        // and the small letters, and folding puts it before every letter.
        {"_", "a", true, false, false},
        {"_", "A", true, false, false},
        {"T10", "t2", true, false, false},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(c.less, LessNoCase(c.a, c.b));
        EXPECT_EQ(c.equal, EqualNoCase(c.a, c.b));
        EXPECT_EQ(c.startsWith, StartsWithNoCase(c.a, c.b));
    }
}

TEST(TextCase, TurnsSmallLettersIntoCapitals) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc xyz", "ABC XYZ"},
        {"příliš žluťoučký kůň úpěl ďábelské ódy", "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY"},
        {"ĺľńňźżž", "ĹĽŃŇŹŻŽ"},
        {"ÿàöø", "ŸÀÖØ"},
        {"ABC Č 1.5 ÷ ß ŉ", "ABC Č 1.5 ÷ ß ŉ"},  // capitals, signs, letters without a capital
        {"a\xC3", "A\xC3"},                      // a broken sequence stays as it is
        {"", ""},
    };
    for (const auto& [text, upper] : cases) EXPECT_EQ(upper, ToUpperText(text)) << text;
}

TEST(TextCase, CountsAndCutsCharactersNotBytes) {
    EXPECT_EQ(0u, CharacterCount(""));
    EXPECT_EQ(5u, CharacterCount("kůň 1"));
    EXPECT_EQ("ků", FirstCharacters("kůň 1", 2));
    EXPECT_EQ("kůň 1", FirstCharacters("kůň 1", 5));
    EXPECT_EQ("kůň 1", FirstCharacters("kůň 1", 9));
    EXPECT_EQ("", FirstCharacters("kůň", 0));
}

}  // namespace
}  // namespace tebo
