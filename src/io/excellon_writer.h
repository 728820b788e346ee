// The writer of standard Excellon files: an M48 header with every tool's size (every drill
// of the drill table in its order, then any tool of a set that the table lacks), then the
// holes of each set under its tool, as decimal numbers in millimetres or inches. The
// numbers are exact: a mil is 0.0254 mm or 0.001 inch, a tenth of a mil 0.00254 mm.
#pragma once
#include <string>

namespace tebo {

class CDrillSet;
class CPcb;

// undefinedDiameter (mils) is written for a tool the drill table has no size for.
std::string WriteExcellon(const CPcb& pcb, const CDrillSet& drills, bool metric,
                          int undefinedDiameter);

// The file of the Excellon export: the data file's name with the extension .xln.
std::string ExcellonExportName(const std::string& pathName);

enum class ExcellonExport { Written, Declined, Failed };

// Writes the board into the file ExcellonExportName(pathName), asking before it replaces one;
// pathName is not empty. Declined when the operator kept the file there was; Failed when the
// file could not be written (the operator was told).
ExcellonExport ExportExcellon(const CPcb& pcb, const CDrillSet& drills, const std::string& pathName,
                              bool metric, int undefinedDiameter);

}  // namespace tebo
