// The string table: every user-visible text that has a resource id.
#pragma once
#include <string>
#include <string_view>

namespace tebo {

// The text with that id; empty when the table has none.
std::string_view LoadString(int id);

// The status prompt of a command (the text before the line break), and its tooltip (after it).
std::string CommandPrompt(int id);
std::string CommandTooltip(int id);

}  // namespace tebo
