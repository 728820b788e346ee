#include "platform/document.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/file_lines.h"
#include "platform/format.h"
#include "platform/frame_wnd.h"
#include "platform/framework_ids.h"
#include "platform/host.h"
#include "platform/input_file.h"
#include "platform/message_box.h"
#include "platform/string_table.h"
#include "platform/view.h"
#include "platform/win_app.h"

namespace tebo {

std::string FileNameOf(const std::string& path) {
    std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string FolderOf(const std::string& path) {
    std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

namespace {

// Reads every line of the file: false on a read error or a line too long to be read.
bool AllLinesRead(CInputFile& file) {
    CFileLines lines(file);
    std::string_view line;
    while (lines.ReadLine(line)) {
    }
    return !lines.Failed();
}

}  // namespace

CDocument::CDocument() = default;

CDocument::~CDocument() {
    for (CView* v : m_views) v->AttachDocument(nullptr);
}

bool CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    SetTitle(kUntitled);
    return true;
}

bool CDocument::SaveModified() {
    if (!IsModified()) return true;
    std::string name = m_strPathName.empty() ? m_strTitle : m_strPathName;
    int answer = AfxMessageBox(FormatString1(LoadString(IDS_SAVE_MODIFIED), name),
                               MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return false;
    if (answer == IDYES) return DoFileSave();
    return true;
}

bool CDocument::OnOpenDocument(const std::string& path) {
    // Only a regular file is read; a folder, a pipe or a device leaves the document as it is.
    // The file is read in chunks while its lines are taken in. Every line is read once
    // before the document is emptied, so a file that cannot be read (a read error, a line
    // longer than any drill file has) leaves it as it is; then the file is read again from
    // its start.
    CInputFile file;
    const auto failed = [&] {
        AfxMessageBox(FormatString1(LoadString(AFX_IDP_FAILED_TO_OPEN_DOC), path),
                      MB_ICONEXCLAMATION | MB_OK);
        return false;
    };
    if (!file.Open(path) || !AllLinesRead(file) || !file.Rewind()) return failed();
    CFileLines lines(file);
    if (!lines.Start()) return failed();
    DeleteContents();
    SetModifiedFlag(true);  // dirty while it is read
    if (!lines.Empty()) {
        CArchive ar(path, lines);
        Serialize(ar);
    }
    if (lines.Failed()) {
        // A read error part of the way (the file changed since it was read through): what
        // was read of it is not kept.
        DeleteContents();
        SetModifiedFlag(false);
        return failed();
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const std::string& path) {
    CArchive ar(path);
    Serialize(ar);
    IHost* host = AfxGetHost();
    if (!ar.Stored() || !host || !host->WriteFileAtomic(path, ar.Buffer())) {
        AfxMessageBox(FormatString1(LoadString(AFX_IDP_FAILED_TO_SAVE_DOC), path),
                      MB_ICONEXCLAMATION | MB_OK);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocument::DoSave(const std::string& path, bool replace) {
    std::string newName = path;
    if (newName.empty()) {
        newName = m_strPathName;
        if (replace && newName.empty()) newName = m_strTitle;
        CFileDialogRequest request;
        request.open = false;
        request.proposedName = newName;
        request.pathMustExist = true;
        CWinApp* app = AfxGetApp();
        if (!app || !app->DoPromptFileName(newName, request)) return false;
    }
    if (!OnSaveDocument(newName)) return false;
    if (replace) SetPathName(newName);
    return true;
}

bool CDocument::DoFileSave() {
    // A file that the save would refuse to replace (read-only, another user's, on a
    // read-only disk) counts as read-only: the operator is asked for a name.
    const bool writable = !m_strPathName.empty() && MayReplace(m_strPathName);
    return DoSave(writable ? m_strPathName : std::string());
}

void CDocument::SetPathName(const std::string& path, bool addToMRU) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(path, ec);
    m_strPathName = ec ? path : full.lexically_normal().string();
    SetTitle(FileNameOf(m_strPathName));
    if (addToMRU)
        if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(m_strPathName);
}

void CDocument::SetTitle(const std::string& title) {
    m_strTitle = title;
    if (CWinApp* app = AfxGetApp())
        if (CFrameWnd* frame = app->GetMainWnd(); frame && app->GetDocument() == this)
            frame->OnUpdateFrameTitle(m_strTitle);
}

void CDocument::AddView(CView* view) {
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end()) m_views.push_back(view);
}

void CDocument::RemoveView(CView* view) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CDocument::UpdateAllViews(CView* sender, int hint) {
    for (CView* v : m_views)
        if (v != sender) v->OnUpdate(sender, hint);
    if (CWinApp* app = AfxGetApp()) app->CommandStateChanged();
}

}  // namespace tebo
