/*
 * Checks the data path first, then transforms a copy of the board and writes files only if that
 * transform succeeded.
 */
#include "operations/lpkf_board_export.h"

#include "io/export_file.h"
#include "io/lpkf_export.h"
#include "model/pcb.h"

namespace tebo {

bool ExportLpkf(const CPcb& pcb, const CDrillSet& drills, const std::string& dataPath, bool hpgl) {
    if (!HasExportName(dataPath)) return false;
    CPcb copy;
    copy.CopyFrom(pcb);
    return copy.TransformForExport() && WriteLpkfFiles(copy, drills, dataPath, hpgl);
}

}  // namespace tebo
