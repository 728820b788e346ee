// The files of the export for an LPKF drilling machine: one file per drill diameter, named
// after the drill data file and the diameter, holding the holes of every set drilled with it,
// as plain coordinates (.spl) or as HPGL pen moves (.plt). The board is brought into the machine's
// position by the export of the operations (operations/lpkf_board_export.h) before it is written
// here.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tebo {

class CDrillSet;
class CHoleSet;
class CPcb;

// Writes the board as it is given, one file per drill diameter number of the drill table
// (the sets that share a number one after another, in board order), into files named after
// the drill data file dataPath (beside it, its extension replaced); dataPath is not empty. True
// when the export ran to its end (even if every file was skipped); false when it stopped at a file
// that could not be written (the operator has been told).
bool WriteLpkfFiles(const CPcb& board, const CDrillSet& drills, const std::string& dataPath,
                    bool hpgl);

// The path name cut before its last '.', when that '.' lies in the file name.
std::string ExportPrefix(const std::string& pathName);
// A drill diameter (tenths of a mil) as the file name gives it: hundredths of a millimetre,
// brought to the nearest tenth of a millimetre.
int ExportDiameterNumber(int diameter);
// A coordinate in mils in plotter units of 0.005 mm.
std::int64_t PlotterUnits(std::int32_t mils);
// The bytes of a file of these sets' holes, one set after another; they hold at least one hole.
std::string ExportFileBytes(const std::vector<const CHoleSet*>& sets, bool hpgl);
std::string ExportFileBytes(const CHoleSet& set, bool hpgl);

}  // namespace tebo
