// The steps of an export that writes one file: a warning for each tool of the board that the
// drill table gives no diameter for, the question before an existing file is replaced, and
// the one atomic save, with a message when it fails.
#pragma once
#include <string>

namespace tebo {

class CDrillSet;
class CPcb;

// False, the operator told, when there is no data file to name the export after.
bool HasExportName(const std::string& dataPath);
// "Neznámý průměr vrtáku T%d !" for each set with holes whose tool the table lacks.
void WarnOfUnknownDiameters(const CPcb& pcb, const CDrillSet& drills);
// True when there is no such file, or when the operator agrees to replace it.
bool MayReplaceFile(const std::string& name);
// Writes the file through the host's atomic save; false, the operator told, when it fails
// (an old file is left as it was, and the message says so).
bool WriteExportFile(const std::string& name, const std::string& bytes);

}  // namespace tebo
