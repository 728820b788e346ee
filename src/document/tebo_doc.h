// The document: the current board, the undo copy and the drill table, where each came from,
// and whether each has unsaved changes. Four kinds of file pass through the framework's one
// load and one save path; the document's file mode says which is meant.
#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "document/file_modes.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "platform/document.h"

namespace tebo {

class CArchive;
class CHoleSet;
class CRecoveryKeeper;
struct CRecoverySnapshot;

class CTeboDoc : public CDocument {
  public:
    CTeboDoc();
    ~CTeboDoc() override;

    // Members, in declaration order.
    double m_coefficient = 1.0;
    int m_zoom = 100;
    int m_drillsModified = 0;
    int m_dataModified = 0;
    std::string m_drillPath;
    std::string m_dataPath;
    // After an import the two paths are only proposed: named after the imported file, not yet
    // written. A save of a proposed path asks for the name, and asks before it replaces a file.
    bool m_drillPathProposed = false;
    bool m_dataPathProposed = false;
    std::unique_ptr<CPcb> m_pPcb;
    std::unique_ptr<CPcb> m_pUndoPcb;
    CHoleSet* m_pCurrentSet = nullptr;
    std::unique_ptr<CDrillSet> m_pDrills;
    int m_pixelsPerInch = 96;

    // What the current framework load or save means (set through a CFileModeScope).
    FileMode GetFileMode() const { return m_fileMode; }

    // The framework's operations.
    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    bool OnNewDocument() override;
    bool SaveModified() override;
    bool OnSaveDocument(const std::string& path) override;

    // Reading and writing lines according to the file mode.
    bool ReadLines(CArchive& ar);
    bool WriteLines(CArchive& ar);

    // Colours and sizes the board's sets from the drill table and the settings.
    void ApplyDrillTable();
    // Empties the board (zoom back to 100 %, data path emptied, views updated).
    void ClearData();
    // Empties the drill table and its path.
    void ClearDrills();

    // The save commands; each returns whether the file was written.
    bool OnFileSave();
    bool OnFileSaveAs();
    bool OnFileSaveDrills();
    bool OnFileSaveDrillsAs();

    // A command of a layer above the document (the view's, the application's), registered by
    // that layer on the document it shows; the document registers its own.
    void AddCommand(int id, std::function<void()> handler,
                    std::function<void(CCmdUI&)> update = {}) {
        OnCommand(id, std::move(handler), std::move(update));
    }

    // After every change of the board, the drill table or their flags: with the backup
    // setting on and something unsaved, the recovery file is brought up to date in the
    // background; otherwise this run's recovery file, if any, is removed. False when the
    // board could not be handed to the writer (no memory to copy it, no folder to write in).
    bool KeepRecoveryCurrent();
    // Takes up a recovery file of a run that ended: its board and drill table become this
    // document's, as unsaved changes of the file they came from, and the file this run's.
    void RestoreFromRecovery(CRecoverySnapshot snapshot, const std::string& path);
    // This run's recovery file (empty while it has none), and a wait until it is written.
    std::string RecoveryPath() const;
    void FlushRecovery();

    // Enabling rules.
    bool HasSets() const { return !m_pPcb->IsEmpty(); }
    bool HasDrills() const { return !m_pDrills->IsEmpty(); }

  private:
    friend class CFileModeScope;

    void RegisterFileCommands();
    void RegisterEditCommands();
    void RegisterExcellonCommands();
    void OnImportExcellon();
    void OnExportExcellon();
    // Points the framework's path name at a file without touching the recent-file list.
    void PointPathNameAt(const std::string& path);
    // Save (to the path when it may be replaced, else asking), save as (asking), or a write
    // to the path as it stands.
    enum class SaveKind { Save, SaveAs, Here };
    // A proposed path is offered in the file dialog whatever the kind (but Here).
    bool SaveWithMode(FileMode mode, const std::string& path, SaveKind kind, bool proposed = false);
    // Save or save as of the data, or of the drill table; the path follows the file written.
    bool SaveData(bool saveAs);
    bool SaveDrills(SaveKind kind, const std::string& path);
    // Before the first save of this run that replaces a data file, with the backup setting
    // on: the file as it was kept beside it as NAME.bak. False when that cannot be written.
    bool BackUpBeforeSave(const std::string& path);
    // After a data save, with the setting on: a modified drill table saved beside the data,
    // under the name the automatic load reads.
    void SaveDrillsBesideData();

    FileMode m_fileMode = FileMode::FILE_MODE_NONE;
    // While a proposed path is saved: an existing file is replaced only on Yes.
    bool m_askBeforeReplacing = false;
    std::set<std::string> m_backedUp;  // data files whose backup this run has written
    std::unique_ptr<CRecoveryKeeper> m_pRecovery;
};

// The hint of the update notice after the zoom was set back (ClearData).
constexpr int HINT_ZOOM_CHANGED = 1;

// The open document, or null.
CTeboDoc* TheDocument();

}  // namespace tebo
