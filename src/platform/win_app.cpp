/*
 * Makes the program's one document, frame and view from the factories given to SetDocTemplate,
 * fills the document, routes commands and keeps the recent-file list in the profile.
 * SetDocTemplate must come before ProcessShellCommand, which calls the factories. DoCommand sends
 * a command over one route twice: first with a CCmdUI to learn its state, then with null to run
 * it. File names are resolved against a current folder that moves with each file chosen in a
 * dialog.
 */
#include "platform/win_app.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <system_error>

#include "platform/document.h"
#include "platform/format.h"
#include "platform/frame_wnd.h"
#include "platform/framework_ids.h"
#include "platform/host.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/view.h"
#include "platform/window.h"

namespace tebo {

namespace {
CWinApp* g_app = nullptr;
const char* const kRecentSection = "Recent File List";
}  // namespace

CWinApp* AfxGetApp() {
    return g_app;
}

CWinApp::CWinApp() {
    g_app = this;
    // With an error code the call does not throw. On failure the folder stays empty, and
    // ResolvePath then returns relative names unchanged.
    std::error_code ec;
    m_currentFolder = std::filesystem::current_path(ec).string();
    OnCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    OnCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    OnCommand(ID_APP_EXIT, [this] { OnAppExit(); });
}

CWinApp::~CWinApp() {
    // The view and the frame go before the document they show.
    m_pViewObj.reset();
    m_pMainWnd.reset();
    m_pDocument.reset();
    if (g_app == this) g_app = nullptr;
}

int CWinApp::ExitInstance() {
    if (m_maxMRU > 0) {
        CProfile& p = Profile();
        // Every slot is written, the unused ones as empty strings, so that names from an earlier,
        // longer list do not come back: with room for 4 and 2 files held, File3 and File4 are
        // blanked.
        for (std::size_t i = 0; i < m_maxMRU; ++i)
            p.WriteProfileString(kRecentSection, Format("File%zu", i + 1),
                                 i < m_recentFiles.size() ? m_recentFiles[i] : std::string());
    }
    return 0;
}

void CWinApp::SetDocTemplate(std::function<std::unique_ptr<CDocument>()> makeDoc,
                             std::function<std::unique_ptr<CFrameWnd>()> makeFrame,
                             std::function<std::unique_ptr<CView>()> makeView) {
    m_makeDoc = std::move(makeDoc);
    m_makeFrame = std::move(makeFrame);
    m_makeView = std::move(makeView);
}

bool CWinApp::CreateDocumentAndWindows() {
    IHost* host = AfxGetHost();
    if (!host || !m_makeDoc || !m_makeFrame || !m_makeView) return false;
    m_pDocument = m_makeDoc();
    m_pMainWnd = m_makeFrame();
    // The frame has its window before OnCreate runs, and the view has its document before its own
    // window is made. After a false return, whatever was already made stays owned by the members.
    m_pMainWnd->AttachWindow(host->CreateFrameWindow(*m_pMainWnd));
    if (!m_pMainWnd->Window() || !m_pMainWnd->OnCreate()) return false;
    m_pViewObj = m_makeView();
    m_pViewObj->AttachDocument(m_pDocument.get());
    m_pViewObj->AttachWindow(host->CreateViewWindow(*m_pViewObj));
    return m_pViewObj->Window() != nullptr;
}

bool CWinApp::ProcessShellCommand(const std::string& file) {
    if (!CreateDocumentAndWindows()) return false;
    if (file.empty()) {
        if (!m_pDocument->OnNewDocument()) return false;
    } else if (!OpenDocumentFile(file)) {
        return false;
    }
    // The document has its contents by now, so the view's first update finds them.
    m_pViewObj->OnInitialUpdate();
    return true;
}

void CWinApp::OnFileNew() {
    if (!m_pDocument || !m_pDocument->SaveModified()) return;
    m_pDocument->OnNewDocument();
}

void CWinApp::OnFileOpen() {
    std::string name;
    CFileDialogRequest request;
    request.open = true;
    request.fileMustExist = true;
    request.pathMustExist = true;
    if (!DoPromptFileName(name, request)) return;
    OpenDocumentFile(name);
}

CDocument* CWinApp::OpenDocumentFile(const std::string& path) {
    CDocument* doc = m_pDocument.get();
    if (!doc || !doc->SaveModified()) return nullptr;
    std::string full = ResolvePath(path);
    bool wasModified = doc->IsModified();
    // Cleared before loading, so that a flag found set after a failure was set by the attempt
    // itself and is kept; otherwise the earlier value is put back.
    doc->SetModifiedFlag(false);
    if (!doc->OnOpenDocument(full)) {
        // The file could not be opened: the document is as it was.
        if (!doc->IsModified()) doc->SetModifiedFlag(wasModified);
        return nullptr;
    }
    doc->SetPathName(full);
    return doc;
}

bool CWinApp::OnAppExit() {
    if (m_exited) return true;
    if (m_pDocument && !m_pDocument->SaveModified()) return false;
    // Set before Close, so that a call arriving while the window closes returns true at once and
    // does not ask about saving again.
    m_exited = true;
    if (m_pMainWnd && m_pMainWnd->Window()) m_pMainWnd->Window()->Close();
    return true;
}

bool CWinApp::RouteCmdMsg(int id, CCmdUI* pUI) {
    if (m_pViewObj && m_pViewObj->OnCmdMsg(id, pUI)) return true;
    if (m_pDocument && m_pDocument->OnCmdMsg(id, pUI)) return true;
    if (m_pMainWnd && m_pMainWnd->OnCmdMsg(id, pUI)) return true;
    return OnCmdMsg(id, pUI);
}

bool CWinApp::IsCommandEnabled(int id) {
    CCmdUI ui(id);
    if (!RouteCmdMsg(id, &ui)) return false;  // no handler: disabled
    return ui.m_bEnabled;
}

bool CWinApp::DoCommand(int id) {
    if (!IsCommandEnabled(id)) return false;
    try {
        RouteCmdMsg(id, nullptr);
    } catch (const std::bad_alloc&) {
        // What a command did not deal with itself: the program goes on.
        ReportNoMemory();
    }
    CommandStateChanged();
    return true;
}

void CWinApp::CommandStateChanged() {
    if (m_pMainWnd && m_pMainWnd->Window()) m_pMainWnd->Window()->InvalidateCommandUI();
}

std::string CWinApp::ResolvePath(const std::string& name) const {
    std::filesystem::path p(name);
    if (name.empty() || p.is_absolute() || m_currentFolder.empty()) return name;
    // Works on the text alone, so the file need not exist: "../b/x.drl" in "/jobs/a" gives
    // "/jobs/b/x.drl".
    return (std::filesystem::path(m_currentFolder) / p).lexically_normal().string();
}

bool CWinApp::DoPromptFileName(std::string& name, const CFileDialogRequest& request) {
    IHost* host = AfxGetHost();
    if (!host) return false;
    CFileDialogRequest r = request;
    std::string chosen;
    if (!host->FileDialog(r, chosen)) return false;
    chosen = ResolvePath(chosen);
    // Only a save gets the default extension, and only when the name has none: with "drl", "board"
    // becomes "board.drl", while "board.v2" stays, as ".v2" already counts as an extension.
    if (!r.open && !r.defaultExt.empty() && std::filesystem::path(chosen).extension().empty())
        chosen += "." + r.defaultExt;
    name = chosen;
    // Like the system's file dialog, choosing a file makes its folder the current one.
    std::string folder = FolderOf(chosen);
    if (!folder.empty()) m_currentFolder = folder;
    return true;
}

CProfile& CWinApp::Profile() {
    return AfxGetHost()->Profile();
}

void CWinApp::LoadStdProfileSettings(int maxMRU) {
    m_maxMRU = static_cast<std::size_t>(std::max(0, maxMRU));
    m_recentFiles.clear();
    for (std::size_t i = 0; i < m_maxMRU; ++i) {
        std::string f = Profile().GetProfileString(kRecentSection, Format("File%zu", i + 1), "");
        if (!f.empty()) m_recentFiles.push_back(f);
    }
}

void CWinApp::AddToRecentFileList(const std::string& path) {
    if (m_maxMRU == 0) return;
    // Taking the path out first keeps it from appearing twice, and the compare is exact, letter
    // case included. With room for 3, adding B to A, B, C gives B, A, C; adding D to that drops C.
    m_recentFiles.erase(std::remove(m_recentFiles.begin(), m_recentFiles.end(), path),
                        m_recentFiles.end());
    m_recentFiles.insert(m_recentFiles.begin(), path);
    if (m_recentFiles.size() > m_maxMRU) m_recentFiles.resize(m_maxMRU);
}

}  // namespace tebo
