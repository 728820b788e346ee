// The name of the drill table that belongs to a data file.
#pragma once
#include <string>

namespace tebo {

// The text before the first '.' or ' ' of name (a data file's name, or a caption that begins
// with one), with ".dri": deska.drl gives deska.dri, a.b.drl a.dri, moje deska.drl moje.dri.
// Empty when nothing comes before that character.
std::string DrillTableNameFor(const std::string& name);

}  // namespace tebo
