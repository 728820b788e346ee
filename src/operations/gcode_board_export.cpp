/*
 * Takes one export from the data file's name through settings, diameter warning, replace question
 * and writing to a closing summary. The options that the dialog accepted feed both the writer and
 * the estimate, so the summary describes the programme just written.
 */
#include "operations/gcode_board_export.h"

#include <filesystem>

#include "io/export_file.h"
#include "io/gcode_writer.h"
#include "io/lpkf_export.h"
#include "operations/gcode_export_dlg.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/win_app.h"
#include "resources/resource_ids.h"
#include "resources/strings.h"

namespace tebo {

bool ExportGcode(const CPcb& pcb, const CDrillSet& drills, const std::string& dataPath) {
    if (!HasExportName(dataPath)) return false;
    CWinApp* app = AfxGetApp();
    // Without an application object the dialog gets no profile: it starts from the defaults and
    // stores nothing.
    CGcodeExportDlg dlg(pcb, app ? &app->Profile() : nullptr);
    if (dlg.DoModal() != IDOK) return true;
    WarnOfUnknownDiameters(pcb, drills);
    const std::string name = ExportPrefix(dataPath) + ".nc";
    // The dialog has stored its settings by now, so declining here keeps them.
    if (!MayReplaceFile(name)) return true;
    const std::string dataName = std::filesystem::path(dataPath).filename().string();
    if (!WriteExportFile(name, WriteGcode(pcb, drills, dlg.m_options, dataName))) return false;
    const CGcodeEstimate estimate = EstimateGcode(pcb, dlg.m_options);
    AfxMessageBox(
        FormatString2(LoadString(IDS_GCODE_DONE), name,
                      Format("Děr %zu, nástrojů %d, odhadovaná doba vrtání %s h.", estimate.holes,
                             estimate.toolChanges, GcodeDurationText(estimate.seconds).c_str())),
        MB_ICONINFORMATION | MB_OK);
    return true;
}

}  // namespace tebo
