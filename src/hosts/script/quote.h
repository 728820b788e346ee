// Texts in the transcript: quoted, with \n \t \r \" \\ escaped and other control bytes as \xNN.
#pragma once
#include <string>
#include <string_view>

namespace tebo {

std::string QuoteText(std::string_view text);
// A file's bytes: as QuoteText, and every byte over 127 as \xNN too.
std::string QuoteBytes(std::string_view bytes);

}  // namespace tebo
