/*
 * Holds the open document's life: loading, saving, clearing, and keeping its recovery file up to
 * date. The framework has one load path and one save path, so the file mode in force decides
 * whether Serialize, DeleteContents and OnSaveDocument deal with the board or with the drill
 * table. A save command sets the mode in SaveWithMode, the framework calls back into
 * OnSaveDocument, and the command then takes the path written from m_strPathName. The two modified
 * flags drive both the questions of SaveModified and the recovery file, so a change of either flag
 * is followed by KeepRecoveryCurrent.
 */
#include "document/tebo_doc.h"

#include <filesystem>
#include <new>
#include <system_error>

#include "document/coefficient_dlg.h"
#include "document/drill_table_name.h"
#include "document/recovery.h"
#include "io/drill_data_reader.h"
#include "io/drill_data_writer.h"
#include "io/drill_table_file.h"
#include "io/export_file.h"
#include "model/settings.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/format.h"
#include "platform/frame_wnd.h"
#include "platform/host.h"
#include "platform/input_file.h"
#include "platform/message_box.h"
#include "platform/win_app.h"
#include "resources/resource_ids.h"
#include "resources/strings.h"

namespace tebo {

using enum FileMode;

// Null without an application, and also when its document is of another type, since the cast then
// fails.
CTeboDoc* TheDocument() {
    CWinApp* app = AfxGetApp();
    return app ? dynamic_cast<CTeboDoc*>(app->GetDocument()) : nullptr;
}

CTeboDoc::CTeboDoc()
    : m_pPcb(std::make_unique<CPcb>()),
      m_pUndoPcb(std::make_unique<CPcb>()),
      m_pDrills(std::make_unique<CDrillSet>()) {
    RegisterFileCommands();
    RegisterEditCommands();
    RegisterExcellonCommands();
}

CTeboDoc::~CTeboDoc() {
    // With no load mode in force, DeleteContents empties both the board and the drill table.
    CFileModeScope none(this, FILE_MODE_NONE);
    DeleteContents();
}

void CTeboDoc::ApplyDrillTable() {
    m_pPcb->ApplyDrillTable(m_pDrills.get(), AppSettings());
}

void CTeboDoc::RegisterFileCommands() {
    auto hasSets = [this](CCmdUI& ui) { ui.Enable(HasSets()); };
    auto hasDrills = [this](CCmdUI& ui) { ui.Enable(HasDrills()); };
    OnCommand(
        ID_FILE_SAVE, [this] { OnFileSave(); }, hasSets);
    OnCommand(
        ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); }, hasSets);
    OnCommand(
        ID_FILE_SAVE_DRILLS, [this] { OnFileSaveDrills(); }, hasDrills);
    OnCommand(
        ID_FILE_SAVE_DRILLS_AS, [this] { OnFileSaveDrillsAs(); }, hasDrills);
}

// Storing fills the archive's buffer according to the mode; whether there was anything to store
// travels in the archive's stored mark, so the result of WriteLines is not needed here. Loading
// replaces one half of the document and leaves the other.
void CTeboDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        WriteLines(ar);
        return;
    }
    const FileMode mode = GetFileMode();
    if (mode == FILE_MODE_OPEN_DATA) {
        // Reset first, so that a cancelled dialog reads the file with 1.0 and not with the factor
        // of the load before.
        m_coefficient = 1.0;
        CCoefficientDlg dlg;
        if (dlg.DoModal() == IDOK) m_coefficient = dlg.m_value;
    }
    if (!ReadLines(ar)) return;
    if (mode == FILE_MODE_DRILLS_LOAD) {
        m_drillPath = ar.GetPath();
        m_drillPathProposed = false;
        m_drillsModified = 0;
    } else {
        m_dataPath = ar.GetPath();
        m_dataPathProposed = false;
        m_pPcb->UpdateBounds();
        m_dataModified = 0;
    }
    // Needed after either kind of load: a new board has not been coloured and sized yet, and a new
    // table changes the sets already there.
    ApplyDrillTable();
    UpdateAllViews(nullptr);
    KeepRecoveryCurrent();
}

bool CTeboDoc::ReadLines(CArchive& ar) {
    // Cleared before and after the reading, so that no pointer to a set outlives the load that
    // used it.
    m_pCurrentSet = nullptr;
    ReadError error = GetFileMode() == FILE_MODE_DRILLS_LOAD
                          ? ReadDrillTable(ar.Lines(), *m_pDrills)
                          : ReadDrillData(ar.Lines(), *m_pPcb, m_coefficient, m_pCurrentSet);
    m_pCurrentSet = nullptr;
    // The error names the half that is emptied together with its path; the other half stays. Any
    // other result counts as a completed read.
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
            // No other mode has a format to save in: the archive is marked as holding nothing to
            // store.
            ar.SetStored(false);
            return false;
    }
    ar.SetStored(true);
    return true;
}

bool CTeboDoc::OnSaveDocument(const std::string& path) {
    const FileMode mode = GetFileMode();
    // The first save of a proposed path may meet a file that is there already, the imported
    // file itself among them.
    if (m_askBeforeReplacing && !MayReplaceFile(path)) return false;
    // Comes after the question, so that a No leaves no backup behind, and before the write, which
    // replaces the bytes to be kept.
    if (mode == FILE_MODE_DATA_SAVE && !BackUpBeforeSave(path)) return false;
    if (!CDocument::OnSaveDocument(path)) return false;
    // Cleared after the write has succeeded, so a failed save leaves the changes marked as
    // unsaved.
    if (mode == FILE_MODE_DATA_SAVE) m_dataModified = 0;
    if (mode == FILE_MODE_DRILLS_SAVE) m_drillsModified = 0;
    // The recovery file goes only when both flags are zero: after a data save with the drill table
    // still modified, it is written anew instead.
    KeepRecoveryCurrent();
    return true;
}

bool CTeboDoc::BackUpBeforeSave(const std::string& path) {
    if (!AppSettings().m_autoBackup) return true;
    const std::string target = SaveTargetOf(path);
    // One backup a run for each target: a second would replace the earlier file with what this run
    // itself saved.
    if (target.empty() || m_backedUp.count(target)) return true;
    CInputFile file;
    if (!file.Open(target)) return true;  // nothing there to keep (or not a regular file)
    std::string bytes;
    const bool read = file.ReadAll(bytes);
    const std::string backup = path + ".bak";
    IHost* host = AfxGetHost();
    // Without a host nothing can be written, which counts as a failed backup and stops the save.
    if (!read || !host || !host->WriteFileAtomic(backup, bytes)) {
        AfxMessageBox(FormatString1(LoadString(IDS_BACKUP_FAILED), backup),
                      MB_ICONEXCLAMATION | MB_OK);
        return false;
    }
    // Entered once the backup is written, so after a failure the next save tries again.
    m_backedUp.insert(target);
    return true;
}

void CTeboDoc::ClearData() {
    m_pPcb->RemoveAllSets();
    m_zoom = 100;
    m_dataPath.clear();
    m_dataPathProposed = false;
    UpdateAllViews(nullptr, HINT_ZOOM_CHANGED);
}

void CTeboDoc::ClearDrills() {
    m_pDrills->DeleteAll();
    m_drillPath.clear();
    m_drillPathProposed = false;
}

// Empties what the coming load replaces: loading drills keeps the board and its undo copy, opening
// data keeps the drill table, and every other mode empties all of them.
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
    KeepRecoveryCurrent();
    return true;
}

bool CTeboDoc::KeepRecoveryCurrent() {
    // Nothing to keep is a success, not a failure; a keeper that was never made has no file to
    // remove.
    if (!AppSettings().m_autoBackup || (!m_dataModified && !m_drillsModified)) {
        if (m_pRecovery) m_pRecovery->Remove();
        return true;
    }
    // The copy for the writer is the one thing here that takes memory: when there is none to
    // spare, the recovery file stays as the edit before left it, and the edit stands.
    try {
        if (!m_pRecovery) m_pRecovery = std::make_unique<CRecoveryKeeper>();
        CRecoverySnapshot snapshot = TakeRecoverySnapshot(*m_pPcb, *m_pDrills);
        // A path only proposed is no file the recovered board came from.
        snapshot.dataPath = m_dataPathProposed ? std::string() : m_dataPath;
        snapshot.drillPath = m_drillPathProposed ? std::string() : m_drillPath;
        snapshot.dataModified = m_dataModified;
        snapshot.drillsModified = m_drillsModified;
        return m_pRecovery->Keep(std::move(snapshot));
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void CTeboDoc::RestoreFromRecovery(CRecoverySnapshot snapshot, const std::string& path) {
    {
        // The scope ends before the restoring starts; its mode makes DeleteContents empty both
        // halves, whatever mode the caller was in.
        CFileModeScope none(this, FILE_MODE_NONE);
        DeleteContents();
    }
    RestoreRecovery(snapshot, *m_pPcb, *m_pDrills);
    // DeleteContents has set both proposed marks to false, so these paths count as real files. A
    // path that was only proposed was stored empty and leaves the document untitled.
    m_dataPath = snapshot.dataPath;
    m_drillPath = snapshot.drillPath;
    m_dataModified = snapshot.dataModified;
    m_drillsModified = snapshot.drillsModified;
    if (m_dataPath.empty()) {
        m_strPathName.clear();
        SetTitle(kUntitled);
    } else {
        SetPathName(m_dataPath, false);
    }
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    if (!m_pRecovery) m_pRecovery = std::make_unique<CRecoveryKeeper>();
    // Adopted before the next snapshot is handed over, so that it is written to this file.
    m_pRecovery->Adopt(path);
    KeepRecoveryCurrent();
}

std::string CTeboDoc::RecoveryPath() const {
    return m_pRecovery ? m_pRecovery->Path() : std::string();
}

void CTeboDoc::FlushRecovery() {
    if (m_pRecovery) m_pRecovery->Flush();
}

bool CTeboDoc::SaveModified() {
    // A save started from here must not change what the interrupted command is doing, so
    // the mode is the one this prompt was asked in throughout.
    const FileMode mode = GetFileMode();
    // Loading a drill table leaves the board alone, so its changes are not at stake.
    if (m_dataModified && mode != FILE_MODE_DRILLS_LOAD) {
        int answer = AfxMessageBox(FormatString1(LoadString(IDS_SAVE_MODIFIED), m_dataPath),
                                   MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return false;
        // Nothing unsaved is dropped: a save that did not happen stops what asked.
        if (answer == IDYES && !OnFileSaveAs()) return false;
    }
    // The flag is read only now: a Yes above may have saved the drill table beside the data
    // already, and then there is nothing left to ask.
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

// The mode must hold until the framework's save returns, because OnSaveDocument and WriteLines
// read it during the call. On success m_strPathName names the file written, which the callers rely
// on.
bool CTeboDoc::SaveWithMode(FileMode mode, const std::string& path, SaveKind kind, bool proposed) {
    CFileModeScope scope(this, mode);
    if (proposed && kind != SaveKind::Here) {
        // The document stays untitled until the file is written.
        m_strPathName = path;
        // Read by OnSaveDocument, and taken back at once so that later saves do not ask again.
        m_askBeforeReplacing = true;
        const bool saved = DoSave(std::string());
        m_askBeforeReplacing = false;
        if (!saved) m_strPathName.clear();
        return saved;
    }
    PointPathNameAt(path);
    switch (kind) {
        case SaveKind::Save:
            return DoFileSave();
        case SaveKind::SaveAs:
            return DoSave(std::string());
        case SaveKind::Here:
            return DoSave(path);
    }
    return false;
}

bool CTeboDoc::SaveData(bool saveAs) {
    if (!SaveWithMode(FILE_MODE_DATA_SAVE, m_dataPath, saveAs ? SaveKind::SaveAs : SaveKind::Save,
                      m_dataPathProposed))
        return false;
    // Must come before SaveDrillsBesideData, which derives the table's folder and name from this
    // path.
    m_dataPath = m_strPathName;  // a later Save goes where this one went
    m_dataPathProposed = false;
    // Its outcome does not change the result: the data is written, and a table that was not saved
    // keeps its modified flag.
    SaveDrillsBesideData();
    return true;
}

void CTeboDoc::SaveDrillsBesideData() {
    if (!AppSettings().m_autoDriSave || !m_drillsModified || !HasDrills()) return;
    const std::string name = DrillTableNameFor(FileNameOf(m_dataPath));
    if (name.empty()) return;
    const std::string folder = FolderOf(m_dataPath);
    // Data in "boards" gives "boards/" and the table's name; a data path without a folder gives
    // the bare name.
    const std::string target = folder.empty() ? name : folder + "/" + name;
    // A new file is written at once; one there that may not be replaced makes the save ask
    // for a name, as Save does.
    std::error_code ec;
    // The link is tested separately because exists follows it: a link whose target is gone would
    // otherwise pass for a free name.
    const bool there =
        std::filesystem::exists(target, ec) || std::filesystem::is_symlink(target, ec);
    const SaveKind kind = !there || MayReplace(target) ? SaveKind::Here : SaveKind::SaveAs;
    // The document stays named after the data just written.
    const std::string dataPathName = m_strPathName;
    // Moves m_strPathName to the drill table, even when the save is cancelled, hence the copy
    // before and the resetting after.
    SaveDrills(kind, target);
    SetPathName(dataPathName, false);
}

bool CTeboDoc::SaveDrills(SaveKind kind, const std::string& path) {
    // Saving the drill table leaves the caption naming the data.
    CFrameWnd* frame = AfxGetApp() ? AfxGetApp()->GetMainWnd() : nullptr;
    // Taken before the save, which renames the document, and put back whether or not the save
    // succeeded.
    const std::string caption = frame ? frame->GetWindowText() : std::string();
    const bool saved = SaveWithMode(FILE_MODE_DRILLS_SAVE, path, kind, m_drillPathProposed);
    if (saved) {
        m_drillPath = m_strPathName;
        m_drillPathProposed = false;
    }
    if (frame) frame->SetWindowText(caption);
    return saved;
}

bool CTeboDoc::OnFileSave() {
    return SaveData(false);
}
// SaveModified relies on this result too: false there stops the command that would drop the
// changes.
bool CTeboDoc::OnFileSaveAs() {
    return SaveData(true);
}
bool CTeboDoc::OnFileSaveDrills() {
    return SaveDrills(SaveKind::Save, m_drillPath);
}
bool CTeboDoc::OnFileSaveDrillsAs() {
    return SaveDrills(SaveKind::SaveAs, m_drillPath);
}

}  // namespace tebo
