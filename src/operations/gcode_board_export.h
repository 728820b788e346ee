// The G-code export as the file menu runs it: the dialog of its settings, then one programme
// named after the drill data file with the extension .nc, asked about before it replaces a
// file; the document's board is never changed.
#pragma once
#include <string>

namespace tebo {

class CDrillSet;
class CPcb;

// True when the programme was written, or when the operator cancelled or declined; false when
// there is no data file name or the file could not be written (the operator has been told).
bool ExportGcode(const CPcb& pcb, const CDrillSet& drills, const std::string& dataPath);

}  // namespace tebo
