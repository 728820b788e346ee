// How a message quotes a line of a file: whole when it is short, else its beginning, so
// that a huge malformed line still makes a message of a few lines.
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

}  // namespace tebo
