// The Excellon import and export of the document.
#include "document/excellon_export_dlg.h"
#include "document/excellon_import_dlg.h"
#include "document/tebo_doc.h"
#include "io/excellon_format.h"
#include "io/excellon_reader.h"
#include "io/excellon_writer.h"
#include "io/export_file.h"
#include "io/lpkf_export.h"
#include "model/hole_pool.h"
#include "model/settings.h"
#include "platform/available_memory.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/input_file.h"
#include "platform/message_box.h"
#include "platform/win_app.h"
#include "resources/resource_ids.h"
#include "resources/strings.h"

namespace tebo {

namespace {

constexpr const char* kExcellonFilter =
    "Excellon (*.drl;*.xln;*.exc;*.txt;*.drd;*.ncd;*.tap;*.cnc;*.nc;*.rou;*.drill)|"
    "*.drl;*.xln;*.exc;*.txt;*.drd;*.ncd;*.tap;*.cnc;*.nc;*.rou;*.drill|"
    "Všechny soubory (*)|*||";

// The holes and sets of the board made from what a read gave.
std::uint64_t ExcellonStoreNeed(const CExcellonBoard& board) {
    return static_cast<std::uint64_t>(board.BoardHoles()) * (CHolePool::kSlotSize + 1) +
           board.sets.size() * (sizeof(CHoleSet) + 64) + board.drills.size() * 64;
}

}  // namespace

void CTeboDoc::RegisterExcellonCommands() {
    OnCommand(ID_FILE_IMPORT, [this] { OnImportExcellon(); });
    OnCommand(
        ID_EXPORT_EXCELLON, [this] { OnExportExcellon(); },
        [this](CCmdUI& ui) { ui.Enable(HasSets()); });
}

void CTeboDoc::OnExportExcellon() {
    if (!HasExportName(m_dataPath)) return;
    CWinApp* app = AfxGetApp();
    CExcellonExportDlg dlg;
    if (app) dlg.m_units = CExcellonExportDlg::LoadUnits(app->Profile());
    if (dlg.DoModal() != IDOK) return;
    if (app) CExcellonExportDlg::SaveUnits(app->Profile(), dlg.m_units);
    if (ExportExcellon(*m_pPcb, *m_pDrills, m_dataPath, dlg.m_units == 0,
                       AppSettings().m_undefSize) != ExcellonExport::Written)
        return;
    AfxMessageBox("Export souboru Excellon hotov :\n\n" + ExcellonExportName(m_dataPath),
                  MB_ICONINFORMATION | MB_OK);
}

void CTeboDoc::OnImportExcellon() {
    // Both the board and the drill table are replaced: whatever is unsaved is asked about.
    if (!SaveModified()) return;
    CWinApp* app = AfxGetApp();
    CFileDialogRequest request;
    request.open = true;
    request.filter = kExcellonFilter;
    request.fileMustExist = true;
    request.pathMustExist = true;
    std::string path;
    if (!app || !app->DoPromptFileName(path, request)) return;
    std::string bytes;
    CInputFile file;
    if (file.Open(path) && !MemoryHolds(file.Size())) {
        ReportNoMemory();
        return;
    }
    if (!file.IsOpen() || !file.ReadAll(bytes)) {
        AfxMessageBox(FormatString1(LoadString(AFX_IDP_FAILED_TO_OPEN_DOC), path),
                      MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    const CExcellonDetection detected = DetectExcellonFormat(bytes);
    const int undefinedDiameter = AppSettings().m_undefSize;
    // What no choice of format could change is said before the dialog.
    // That read is the one of the dialog's first choice, and its board is handed on.
    CExcellonBoard probe;
    try {
        if (!MemoryHolds(ExcellonReadNeed(bytes))) throw std::bad_alloc();
        probe = ReadExcellon(bytes, detected.format, CExcellonOptions{true, undefinedDiameter});
    } catch (const std::bad_alloc&) {
        ReportNoMemory();
        return;
    }
    if (!probe.Ok() && probe.anyFormat) {
        AfxMessageBox(probe.error, MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    CExcellonImportDlg dlg(bytes, detected, undefinedDiameter, std::move(probe));
    if (dlg.DoModal() != IDOK) return;

    // The new board is made beside the one it replaces, which stays should memory not hold it.
    CPcb pcb;
    CDrillSet drills;
    try {
        if (!MemoryHolds(ExcellonStoreNeed(dlg.m_board))) throw std::bad_alloc();
        StoreExcellonBoard(dlg.m_board, pcb, drills);
    } catch (const std::bad_alloc&) {
        ReportNoMemory();
        return;
    }
    dlg.m_board = CExcellonBoard{};
    OnNewDocument();  // untitled, empty board and drill table, no undo copy
    m_pPcb->AppendAll(pcb);
    m_pPcb->UpdateBounds();
    m_pDrills->Swap(drills);
    // The board and its drill table are proposed a home beside the imported file, under its
    // base name; they are written there only when the operator saves them.
    m_dataPath = ExportPrefix(path) + ".drl";
    m_drillPath = ExportPrefix(path) + ".dri";
    m_dataPathProposed = true;
    m_drillPathProposed = true;
    m_dataModified = 1;
    m_drillsModified = 1;
    SetModifiedFlag(true);
    ApplyDrillTable();
    UpdateAllViews(nullptr);
    KeepRecoveryCurrent();
}

}  // namespace tebo
