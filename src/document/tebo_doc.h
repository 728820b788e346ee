// The document: the current board, the undo copy and the drill table, where each came from,
// and whether each has unsaved changes. Four kinds of file pass through the framework's one
// load and one save path; the document's file mode says which is meant.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "document/file_modes.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "platform/document.h"

namespace tebo {

class CArchive;
class CHoleSet;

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

    // Enabling rules.
    bool HasSets() const { return !m_pPcb->IsEmpty(); }
    bool HasDrills() const { return !m_pDrills->IsEmpty(); }

  private:
    friend class CFileModeScope;

    void RegisterFileCommands();
    void RegisterEditCommands();
    void RegisterExcellonCommands();
    void OnImportExcellon();
    // Points the framework's path name at a file without touching the recent-file list.
    void PointPathNameAt(const std::string& path);
    bool SaveWithMode(FileMode mode, const std::string& path, bool saveAs);
    // Save or save as of the data, or of the drill table; the path follows the file written.
    bool SaveData(bool saveAs);
    bool SaveDrills(bool saveAs);

    FileMode m_fileMode = FileMode::FILE_MODE_NONE;
};

// The hint of the update notice after the zoom was set back (ClearData).
constexpr int HINT_ZOOM_CHANGED = 1;

// The open document, or null.
CTeboDoc* TheDocument();

}  // namespace tebo
