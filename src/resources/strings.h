// The string table: every user-visible text that has a resource id.
#pragma once
#include <string>

#include "platform/string_table.h"

namespace tebo {

// The status prompt of a command (the text before the line break), and its tooltip (after it).
std::string CommandPrompt(int id);
std::string CommandTooltip(int id);

}  // namespace tebo
