/*
 * Transforms a local copy of the board and hands that copy to the file writer.
 */
#include "operations/lpkf_board_export.h"

#include "io/lpkf_export.h"
#include "model/pcb.h"
#include "platform/message_box.h"

namespace tebo {

bool ExportLpkf(const CPcb& pcb, const CDrillSet& drills, const std::string& dataPath, bool hpgl) {
    if (dataPath.empty()) {
        AfxMessageBox("Nelze zjistit název souboru s daty !", MB_ICONSTOP | MB_OK);
        return false;
    }
    CPcb copy;
    copy.CopyFrom(pcb);
    // A false from the transform ends the expression, so no file is written.
    return copy.TransformForExport() && WriteLpkfFiles(copy, drills, dataPath, hpgl);
}

}  // namespace tebo
