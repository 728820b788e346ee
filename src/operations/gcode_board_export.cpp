#include "operations/gcode_board_export.h"

#include <filesystem>
#include <system_error>

#include "io/gcode_writer.h"
#include "io/lpkf_export.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "operations/gcode_export_dlg.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/message_box.h"
#include "platform/win_app.h"
#include "resources/resource_ids.h"
#include "resources/strings.h"

namespace tebo {

bool ExportGcode(const CPcb& pcb, const CDrillSet& drills, const std::string& dataPath) {
    if (dataPath.empty()) {
        AfxMessageBox("Nelze zjistit název souboru s daty !", MB_ICONSTOP | MB_OK);
        return false;
    }
    CWinApp* app = AfxGetApp();
    CGcodeExportDlg dlg(pcb, app ? &app->Profile() : nullptr);
    if (dlg.DoModal() != IDOK) return true;
    for (const CHoleSet* s : pcb)
        if (!s->IsEmpty() && drills.FindDiameter(s->m_tool) == -1)
            AfxMessageBox(Format("Neznámý průměr vrtáku T%d !", s->m_tool),
                          MB_ICONEXCLAMATION | MB_OK);
    const std::string name = ExportPrefix(dataPath) + ".nc";
    std::error_code ec;
    if (std::filesystem::exists(name, ec) &&
        AfxMessageBox(Format("Soubor %s \nuž existuje. Přepsat ?", name.c_str()),
                      MB_ICONQUESTION | MB_YESNO) != IDYES)
        return true;
    const std::string dataName = std::filesystem::path(dataPath).filename().string();
    IHost* host = AfxGetHost();
    if (!host || !host->WriteFileAtomic(name, WriteGcode(pcb, drills, dlg.m_options, dataName))) {
        AfxMessageBox(Format("Soubor %s nelze zapsat.", name.c_str()), MB_ICONEXCLAMATION | MB_OK);
        return false;
    }
    const CGcodeEstimate estimate = EstimateGcode(pcb, dlg.m_options);
    AfxMessageBox(
        FormatString2(LoadString(IDS_GCODE_DONE), name,
                      Format("Děr %zu, nástrojů %d, odhadovaná doba vrtání %s h.", estimate.holes,
                             estimate.toolChanges, GcodeDurationText(estimate.seconds).c_str())),
        MB_ICONINFORMATION | MB_OK);
    return true;
}

}  // namespace tebo
