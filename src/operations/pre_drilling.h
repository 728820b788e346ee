// Pre-drilling of large holes: a smaller tool first drills a pilot hole at the place of every
// hole of the chosen large tools, after its own holes.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tebo {

class CPcb;
class CHoleSet;
class CDrillSet;

// The list line of a set's tool: " T%d\t%s" with the diameter in millimetres ("%4.2f") or
// "?" when the drill table has none for it.
std::string DrillLine(int tool, const CDrillSet* drills);
// A list line as the pre-drill text shows it: its tab becomes ten spaces.
std::string PreDrillText(const std::string& line);
// The tool number of a list line or pre-drill text, read as " T%d"; none when it does not
// parse (the text "?" names no tool).
std::optional<int> ToolOfLine(const std::string& line);

// What the dialog proposes when it opens: a line per set of the board in board order, the
// lines of the sets whose diameter exceeds 1000 (2.54 mm), and as the pre-drill tool the
// smallest diameter over 315 (0.8 mm) and below 9999, the first set winning a tie ("?" for
// none).
struct CPreDrillProposal {
    std::vector<std::string> usedLines;
    std::vector<std::string> largeLines;
    std::string preDrillText = "?";
};
CPreDrillProposal ProposePreDrilling(const CPcb& pcb, const CDrillSet* drills);

// Appends to collection a copy (unselected) of every hole of the first set of each listed
// line's tool, line by line; a line whose tool is not on the board adds nothing.
void CollectPreDrillHoles(const CPcb& pcb, const std::vector<std::string>& lines,
                          CHoleSet& collection);
// The first set of the pre-drill text's tool, or null ("?" names none, not even a set whose
// tool number happens to be -1).
CHoleSet* FindPreDrillSet(CPcb& pcb, const std::string& preDrillText);
// Moves the collection's holes (copies, unselected) in order to the end of the pre-drill set.
// Without such a set, shows "Sada der nenalezena !" and changes nothing; returns false then.
bool AppendPreDrilling(CPcb& pcb, const std::string& preDrillText, CHoleSet& collection);

}  // namespace tebo
