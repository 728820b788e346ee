/*
 * Passes the loading and saving of two files, drill data and drill table, through one framework
 * path, with the file mode telling at each step which is meant. The save commands go through
 * SaveWithMode, which sets the mode and the path name before the framework call; OnSaveDocument
 * and WriteLines then act on that mode. A load reads the lines, takes over the path, applies the
 * drill table to the board and refreshes the views, while a rejected file leaves its part of the
 * document empty. The mode must be in place before the framework is called, since DeleteContents
 * and SaveModified go by it too.
 */
#include "document/tebo_doc.h"

#include "document/coefficient_dlg.h"
#include "io/drill_data_reader.h"
#include "io/drill_data_writer.h"
#include "io/drill_table_file.h"
#include "model/settings.h"
#include "platform/archive.h"
#include "platform/format.h"
#include "platform/frame_wnd.h"
#include "platform/message_box.h"
#include "platform/win_app.h"
#include "resources/resource_ids.h"
#include "resources/strings.h"

namespace tebo {

using enum FileMode;

// Null as well when the application's document is of another class, through the dynamic_cast.
CTeboDoc* TheDocument() {
    CWinApp* app = AfxGetApp();
    return app ? dynamic_cast<CTeboDoc*>(app->GetDocument()) : nullptr;
}

// The models are created before the commands are registered, because the enabling rules
// dereference them.
CTeboDoc::CTeboDoc()
    : m_pPcb(std::make_unique<CPcb>()),
      m_pUndoPcb(std::make_unique<CPcb>()),
      m_pDrills(std::make_unique<CDrillSet>()) {
    RegisterFileCommands();
    RegisterEditCommands();
    RegisterExcellonCommands();
}

CTeboDoc::~CTeboDoc() {
    // In this mode DeleteContents empties both the board and the drill table; the two load modes
    // would spare one of them.
    CFileModeScope none(this, FILE_MODE_NONE);
    DeleteContents();
}

void CTeboDoc::ApplyDrillTable() {
    m_pPcb->ApplyDrillTable(m_pDrills.get(), AppSettings());
}

void CTeboDoc::RegisterFileCommands() {
    auto hasSets = [this](CCmdUI& ui) { ui.Enable(HasSets()); };
    auto hasDrills = [this](CCmdUI& ui) { ui.Enable(HasDrills()); };
    // The handlers drop the result of the save methods; SaveModified calls two of the same methods
    // and depends on it.
    OnCommand(
        ID_FILE_SAVE, [this] { OnFileSave(); }, hasSets);
    OnCommand(
        ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); }, hasSets);
    OnCommand(
        ID_FILE_SAVE_DRILLS, [this] { OnFileSaveDrills(); }, hasDrills);
    OnCommand(
        ID_FILE_SAVE_DRILLS_AS, [this] { OnFileSaveDrillsAs(); }, hasDrills);
}

void CTeboDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        WriteLines(ar);
        return;
    }
    const FileMode mode = GetFileMode();
    if (mode == FILE_MODE_OPEN_DATA) {
        // Reset first, so that a cancelled dialog reads the file with 1.0 and not with the factor
        // of the file before. Cancelling does not stop the load.
        m_coefficient = 1.0;
        CCoefficientDlg dlg;
        if (dlg.DoModal() == IDOK) m_coefficient = dlg.m_value;
    }
    // ReadLines has already emptied the rejected part, so no path is taken from that file.
    if (!ReadLines(ar)) return;
    if (mode == FILE_MODE_DRILLS_LOAD) {
        m_drillPath = ar.GetPath();
        m_drillsModified = 0;
    } else {
        m_dataPath = ar.GetPath();
        m_pPcb->UpdateBounds();
        m_dataModified = 0;
    }
    // Needed after either load: new sets have to take their look from the table, and a new table
    // has to reach the sets already on the board.
    ApplyDrillTable();
    UpdateAllViews(nullptr);
}

bool CTeboDoc::ReadLines(CArchive& ar) {
    m_pCurrentSet = nullptr;
    ReadError error = GetFileMode() == FILE_MODE_DRILLS_LOAD
                          ? ReadDrillTable(ar.Lines(), *m_pDrills)
                          : ReadDrillData(ar.Lines(), *m_pPcb, m_coefficient, m_pCurrentSet);
    // The pointer serves the read alone and is dropped before ClearData can remove the set it
    // points at.
    m_pCurrentSet = nullptr;
    if (error == ReadError::Data) {
        ClearData();
        return false;
    }
    if (error == ReadError::DrillTable) {
        ClearDrills();
        return false;
    }
    return true;
}

bool CTeboDoc::WriteLines(CArchive& ar) {
    // The modified flags are cleared once the file is really written (OnSaveDocument).
    switch (GetFileMode()) {
        case FILE_MODE_DATA_SAVE:
            ar.Buffer() = WriteDrillData(*m_pPcb);
            break;
        case FILE_MODE_DRILLS_SAVE:
            ar.Buffer() = WriteDrillTable(*m_pDrills);
            break;
        default:
            // A mode that is no save puts nothing into the buffer and marks the archive as not
            // stored.
            ar.SetStored(false);
            return false;
    }
    ar.SetStored(true);
    return true;
}

bool CTeboDoc::OnSaveDocument(const std::string& path) {
    const FileMode mode = GetFileMode();
    if (!CDocument::OnSaveDocument(path)) return false;
    // Reached only after the base class reports success, so a failed write keeps the flag and
    // SaveModified still asks.
    if (mode == FILE_MODE_DATA_SAVE) m_dataModified = 0;
    if (mode == FILE_MODE_DRILLS_SAVE) m_drillsModified = 0;
    return true;
}

void CTeboDoc::ClearData() {
    m_pPcb->RemoveAllSets();
    m_zoom = 100;
    m_dataPath.clear();
    UpdateAllViews(nullptr, HINT_ZOOM_CHANGED);
}

void CTeboDoc::ClearDrills() {
    m_pDrills->DeleteAll();
    m_drillPath.clear();
}

// Loading a drill table keeps the board and its undo copy, and opening data keeps the drill table;
// in the other modes both go.
void CTeboDoc::DeleteContents() {
    const FileMode mode = GetFileMode();
    if (mode != FILE_MODE_DRILLS_LOAD) {
        ClearData();
        m_pUndoPcb->RemoveAllSets();
    }
    if (mode != FILE_MODE_OPEN_DATA) ClearDrills();
    UpdateAllViews(nullptr);
    CDocument::DeleteContents();
}

bool CTeboDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return false;
    m_drillsModified = 0;
    m_dataModified = 0;
    return true;
}

bool CTeboDoc::SaveModified() {
    // A save started from here must not change what the interrupted command is doing, so
    // the mode is the one this prompt was asked in throughout.
    const FileMode mode = GetFileMode();
    // The prompts cover what the pending command would replace, so outside the two load modes both
    // can appear, one after the other. A cancel at the first skips the second.
    if (m_dataModified && mode != FILE_MODE_DRILLS_LOAD) {
        int answer = AfxMessageBox(FormatString1(LoadString(IDS_SAVE_MODIFIED), m_dataPath),
                                   MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return false;
        // Nothing unsaved is dropped: a save that did not happen stops what asked.
        if (answer == IDYES && !OnFileSaveAs()) return false;
    }
    if (m_drillsModified && mode != FILE_MODE_OPEN_DATA) {
        int answer = AfxMessageBox(FormatString1(LoadString(IDS_SAVE_MODIFIED), m_drillPath),
                                   MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return false;
        if (answer == IDYES && !OnFileSaveDrillsAs()) return false;
    }
    return true;
}

void CTeboDoc::PointPathNameAt(const std::string& path) {
    if (path.empty())
        m_strPathName.clear();
    else
        SetPathName(path, false);
}

bool CTeboDoc::SaveWithMode(FileMode mode, const std::string& path, bool saveAs) {
    // Lives until the save has returned, so the mode still holds while the file is being written.
    CFileModeScope scope(this, mode);
    PointPathNameAt(path);
    return saveAs ? DoSave(std::string()) : DoFileSave();
}

bool CTeboDoc::SaveData(bool saveAs) {
    if (!SaveWithMode(FILE_MODE_DATA_SAVE, m_dataPath, saveAs)) return false;
    // Taken over after success only; a failed or cancelled save keeps the earlier target.
    m_dataPath = m_strPathName;  // a later Save goes where this one went
    return true;
}

bool CTeboDoc::SaveDrills(bool saveAs) {
    // Saving the drill table leaves the caption naming the data.
    CFrameWnd* frame = AfxGetApp() ? AfxGetApp()->GetMainWnd() : nullptr;
    const std::string caption = frame ? frame->GetWindowText() : std::string();
    const bool saved = SaveWithMode(FILE_MODE_DRILLS_SAVE, m_drillPath, saveAs);
    if (saved) m_drillPath = m_strPathName;
    // Put back after a failed save too, because SaveWithMode had already switched the path name to
    // the drill table.
    if (frame) frame->SetWindowText(caption);
    return saved;
}

bool CTeboDoc::OnFileSave() {
    return SaveData(false);
}
bool CTeboDoc::OnFileSaveAs() {
    return SaveData(true);
}
bool CTeboDoc::OnFileSaveDrills() {
    return SaveDrills(false);
}
bool CTeboDoc::OnFileSaveDrillsAs() {
    return SaveDrills(true);
}

}  // namespace tebo
