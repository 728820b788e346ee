// How a message quotes a line of a file: whole when it is short, else its beginning, so
// that a huge malformed line still makes a message of a few lines; and with every byte that
// is not printable text written as an escape, so that a binary file shows what it holds.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tebo {

// The most characters of a line a message shows.
inline constexpr std::size_t kMostQuotedCharacters = 200;

// The line when it has at most kMostQuotedCharacters characters, else its first
// kMostQuotedCharacters characters followed by "…". A character is a UTF-8 sequence (a lead
// byte and up to three continuation bytes); every other byte counts as one character, so a
// cut never splits a character and never keeps more than four bytes a character.
std::string LineExcerpt(std::string_view line);

// The text with every byte that is not printable text written as \xNN (two capital hex
// digits): the control characters (all below 0x20 but the tab, 0x7F, and U+0080 to U+009F)
// and every byte that is not part of a well-formed UTF-8 character (a stray continuation
// byte, a lead byte without its followers, an overlong form, a surrogate, a code point
// beyond U+10FFFF). Every other character is kept as it is.
std::string PrintableText(std::string_view text);

// The line as a message quotes it: its excerpt, printable.
std::string QuotedLine(std::string_view line);

}  // namespace tebo
