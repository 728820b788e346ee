// Letter case of user texts (UTF-8): the comparisons that lists and finding use, and the
// capitals an upper-case edit box turns typed letters into.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tebo {

// Byte order with the letters A to Z compared as their small letters, as sorted lists keep
// their lines.
bool LessNoCase(std::string_view a, std::string_view b);
bool EqualNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// The text with every small letter of the Latin alphabets of Europe (ASCII, Latin-1 and
// Latin Extended-A: á, č, ř, ů, ...) turned into its capital; other characters as they are.
std::string ToUpperText(std::string_view text);

// The number of characters (code points) of a UTF-8 text, and its first n characters.
std::size_t CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, std::size_t n);

}  // namespace tebo
