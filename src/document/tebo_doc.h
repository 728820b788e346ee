// The document: the current board, the undo copy and the drill table, where each came from,
// and whether each has unsaved changes. Four kinds of file pass through the framework's one
// load and one save path; the application's file mode says which is meant.
#pragma once
#include <memory>
#include <string>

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

    static int GetFileMode();
    static void SetFileMode(int mode);

    // The framework's operations.
    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    bool OnNewDocument() override;
    bool SaveModified() override;
    bool OnSaveDocument(const std::string& path) override;

    // Reading and writing lines according to the file mode.
    bool ReadLines(CArchive& ar);
    bool WriteLines(CArchive& ar);

    // Empties the board (zoom back to 100 %, data path emptied, views updated).
    void ClearData();
    // Empties the drill table and its path.
    void ClearDrills();

    // The save commands; each returns whether the file was written.
    bool OnFileSave();
    bool OnFileSaveAs();
    bool OnFileSaveDrills();
    bool OnFileSaveDrillsAs();

    // Enabling rules.
    bool HasSets() const { return !m_pPcb->IsEmpty(); }
    bool HasDrills() const { return !m_pDrills->IsEmpty(); }

  private:
    void RegisterFileCommands();
    void RegisterEditCommands();
    void RegisterViewCommands();
    // Points the framework's path name at a file without touching the recent-file list.
    void PointPathNameAt(const std::string& path);
    bool SaveWithMode(int mode, const std::string& path, bool saveAs);
    // Save or save as of the data, or of the drill table; the path follows the file written.
    bool SaveData(bool saveAs);
    bool SaveDrills(bool saveAs);
};

// The open document, or null.
CTeboDoc* TheDocument();

}  // namespace tebo
