// The export for an LPKF drilling machine as the edit menu runs it: a copy of the board is
// mirrored about the Y axis, its axes swapped and shifted through the shift dialog, and then
// written one file per hole set; the document's board is never changed.
#pragma once
#include <string>

namespace tebo {

class CDrillSet;
class CPcb;

// Exports the board with the diameters of the drill table into files named after the drill
// data file dataPath; an empty dataPath stops with a message before anything is asked. True
// when the export ran to its end (even if every file was skipped); false when it did not start
// (no data file, or the shift was cancelled or refused) or stopped at a file that could not be
// written (the operator has been told).
bool ExportLpkf(const CPcb& pcb, const CDrillSet& drills, const std::string& dataPath, bool hpgl);

}  // namespace tebo
