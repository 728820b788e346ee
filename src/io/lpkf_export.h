// The files of the export for an LPKF drilling machine: one file per hole set, named after the
// drill data file and the drill diameter, as plain coordinates (.spl) or as HPGL pen moves
// (.plt). The board is brought into the machine's position by the export of the operations
// (operations/lpkf_board_export.h) before it is written here.
#pragma once
#include <cstdint>
#include <string>

namespace tebo {

class CDrillSet;
class CHoleSet;
class CPcb;

// Writes the board as it is given, one file per hole set with the diameters of the drill
// table, into files named after the drill data file dataPath (beside it, its extension
// replaced); dataPath is not empty. True when the export ran to its end (even if every file was
// skipped); false when it stopped at a file that could not be written (the operator has been
// told).
bool WriteLpkfFiles(const CPcb& board, const CDrillSet& drills, const std::string& dataPath,
                    bool hpgl);

// The path name cut before its last '.', when that '.' lies in the file name.
std::string ExportPrefix(const std::string& pathName);
// A drill diameter (tenths of a mil) as the file name gives it: hundredths of a millimetre,
// brought to the nearest tenth of a millimetre.
int ExportDiameterNumber(int diameter);
// A coordinate in mils in plotter units of 0.005 mm.
std::int64_t PlotterUnits(std::int32_t mils);
// The bytes of one set's file; the set holds at least one hole.
std::string ExportFileBytes(const CHoleSet& set, bool hpgl);

}  // namespace tebo
