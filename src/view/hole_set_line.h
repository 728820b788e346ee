// The line that lists a hole set in the view's dialogs: a blank and the tool, a tab, the
// diameter and the number of holes, each right-aligned by the width rule and never closer than
// one blank to the field before it.
#pragma once
#include <string>

namespace tebo {

// The diameter column: the diameter in whole mils (tenths of a mil truncated), or "?" for a
// tool that has none (diameter -1).
std::string HoleSetDiameterText(int diameter);
// The hole parameter and hole-set display dialogs' line for a set of that tool, diameter
// (tenths of a mil, -1 for none) and number of holes.
std::string HoleSetLine(int tool, int diameter, long long holes);
// The line's frame, shared with the information dialog, whose columns differ: " T<tool>",
// a tab, the diameter text, the separator, then holes right-aligned in the width rule's
// field w(countField, holes).
std::string SetListLine(int tool, const std::string& diameterText, char separator, int countField,
                        long long holes);

}  // namespace tebo
