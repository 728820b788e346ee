// The drill drawing's commands: print, print preview and the PDF export. Each asks for the
// drawing's choices first; a host without printers says so for the first two.
#pragma once
#include <string>

namespace tebo {

class CTeboDoc;
class CDrillSet;
class CPcb;
struct CDrawingOptions;

void RegisterPrintCommands(CTeboDoc& doc);

// Writes the drill drawing of the board as a PDF file named after the data file with the
// extension .pdf, on the sheet last printed on (A4 until one was), asking before it overwrites one;
// says when it is written, and when it could not be (the file there before is kept). False when
// nothing was written.
bool ExportPdf(const CPcb& pcb, const CDrillSet& drills, const std::string& dataPath,
               const CDrawingOptions& options, int undefinedDiameter, const std::string& date);

// Today's date as the title line shows it ("4. 1. 2027").
std::string TodayText();

}  // namespace tebo
