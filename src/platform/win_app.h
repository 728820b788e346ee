// The framework's application: the profile, the recent-file list, the one document with its
// frame and view, the file commands New and Open, command routing and exit.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cmd_target.h"

namespace tebo {

class CDocument;
class CFrameWnd;
class CProfile;
class CView;
struct CFileDialogRequest;

class CWinApp : public CCmdTarget {
  public:
    CWinApp();
    ~CWinApp() override;

    virtual bool InitInstance() { return true; }
    virtual int ExitInstance();

    // The single-document template: how the document, the frame and the view are made.
    void SetDocTemplate(std::function<std::unique_ptr<CDocument>()> makeDoc,
                        std::function<std::unique_ptr<CFrameWnd>()> makeFrame,
                        std::function<std::unique_ptr<CView>()> makeView);
    // Carries out the command line: a new document, or the file opened. False fails start-up.
    bool ProcessShellCommand(const std::string& file);

    CDocument* GetDocument() const { return m_pDocument.get(); }
    CFrameWnd* GetMainWnd() const { return m_pMainWnd.get(); }
    CView* GetView() const { return m_pViewObj.get(); }

    // The framework's commands.
    void OnFileNew();
    void OnFileOpen();
    CDocument* OpenDocumentFile(const std::string& path);
    // Asks for the operator to close the program; true when it closed.
    bool OnAppExit();
    bool HasExited() const { return m_exited; }

    // Command routing: view, document, frame, application.
    bool RouteCmdMsg(int id, CCmdUI* pUI);
    bool IsCommandEnabled(int id);
    // Runs the command when it is enabled, and then has the commands' states asked again
    // (CommandStateChanged); false when it is disabled.
    bool DoCommand(int id);
    // What the commands' enabling depends on may have changed (a command ran, the document
    // told its views, a mouse button went up, a dialog closed): the main window's menus and
    // toolbar ask again once the event being handled is done. Nothing polls.
    void CommandStateChanged();

    // A file dialog; true with the full path chosen. Relative proposals are taken in the
    // current folder, which follows the file last chosen.
    bool DoPromptFileName(std::string& name, const CFileDialogRequest& request);
    // A relative name resolved in the current folder.
    std::string ResolvePath(const std::string& name) const;
    const std::string& CurrentFolder() const { return m_currentFolder; }
    void SetCurrentFolder(const std::string& folder) { m_currentFolder = folder; }

    // The profile and the recent-file list.
    void SetRegistryKey(const std::string& key) { m_registryKey = key; }
    CProfile& Profile();
    void LoadStdProfileSettings(int maxMRU);
    void AddToRecentFileList(const std::string& path);

  protected:
    std::string m_registryKey;

  private:
    bool CreateDocumentAndWindows();

    std::function<std::unique_ptr<CDocument>()> m_makeDoc;
    std::function<std::unique_ptr<CFrameWnd>()> m_makeFrame;
    std::function<std::unique_ptr<CView>()> m_makeView;
    std::unique_ptr<CDocument> m_pDocument;
    std::unique_ptr<CFrameWnd> m_pMainWnd;
    std::unique_ptr<CView> m_pViewObj;
    std::vector<std::string> m_recentFiles;
    std::size_t m_maxMRU = 0;
    std::string m_currentFolder;
    bool m_exited = false;
};

// The running application, or null.
CWinApp* AfxGetApp();

}  // namespace tebo
