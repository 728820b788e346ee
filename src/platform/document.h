// The framework's document: a path name, a title, a modified flag, its views, and the one
// load path and one save path that every file takes (OnOpenDocument, OnSaveDocument,
// Serialize).
#pragma once
#include <string>
#include <vector>

#include "platform/cmd_target.h"

namespace tebo {

class CArchive;
class CView;

class CDocument : public CCmdTarget {
  public:
    CDocument();
    ~CDocument() override;

    virtual void Serialize(CArchive& ar) = 0;
    virtual bool IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    virtual void DeleteContents() {}
    virtual bool OnNewDocument();
    // Asks whether unsaved changes may be dropped; false stops what asked.
    virtual bool SaveModified();
    // Reads the file through Serialize; false when it cannot be opened.
    virtual bool OnOpenDocument(const std::string& path);
    // Writes the file through Serialize, atomically; false when it could not be written.
    virtual bool OnSaveDocument(const std::string& path);

    // Save as (empty path: ask for a name, proposing the path name); replace names the
    // document after the file written.
    bool DoSave(const std::string& path, bool replace = true);
    // Save: to the path name when the file there may be replaced (MayReplace), else as Save
    // as.
    bool DoFileSave();

    const std::string& GetPathName() const { return m_strPathName; }
    void SetPathName(const std::string& path, bool addToMRU = true);
    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& title);

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& Views() const { return m_views; }
    void UpdateAllViews(CView* sender, int hint = 0);

  protected:
    std::string m_strPathName;
    std::string m_strTitle;
    bool m_bModified = false;

  private:
    std::vector<CView*> m_views;
};

// The title of an unnamed document.
inline constexpr const char* kUntitled = "Untitled";

// The file name part of a path (after the last '/' or '\').
std::string FileNameOf(const std::string& path);
// The folder part of a path, without the trailing separator; empty when there is none.
std::string FolderOf(const std::string& path);

}  // namespace tebo
