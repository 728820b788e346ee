/*
 * Starts and ends the program and runs the commands that open files. The constructor publishes the
 * object through TheTeboApp and routes command ids to its methods. InitInstance loads the
 * settings, hands over factories for document, frame and view, and lets ProcessShellCommand act on
 * the command-line file; ExitInstance stores the settings again. Both open commands hand a drill
 * table to OpenDocumentFile under a CFileModeScope of its own, use a name derived from the main
 * window's caption, and put that caption back afterwards.
 */
#include "app/tebo_app.h"

#include <filesystem>

#include "app/about_dlg.h"
#include "app/settings_commands.h"
#include "app/user_guide.h"
#include "document/drill_table_name.h"
#include "document/file_modes.h"
#include "document/recovery.h"
#include "document/tebo_doc.h"
#include "model/settings.h"
#include "platform/document.h"
#include "platform/frame_wnd.h"
#include "platform/host.h"
#include "platform/program_identity.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "view/main_frame.h"
#include "view/tebo_view.h"
#include "view/view_commands.h"

namespace tebo {

using enum FileMode;

namespace {
CTeboApp* g_teboApp = nullptr;
}  // namespace

CTeboApp* TheTeboApp() {
    return g_teboApp;
}

CTeboApp::CTeboApp() {
    g_teboApp = this;
    // The application's own handlers replace the framework's Open.
    OnCommand(ID_FILE_OPEN, [this] { OnOpenData(); });
    OnCommand(ID_FILE_OPEN_DRILLS, [this] { OnOpenDrillTable(); });
    OnCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    OnCommand(ID_HELP_GUIDE, [] { OpenUserGuide(); });
}

CTeboApp::~CTeboApp() {
    // A later object may have taken the pointer over; it then stays registered.
    if (g_teboApp == this) g_teboApp = nullptr;
}

bool CTeboApp::InitInstance() {
    SetRegistryKey(kSettingsOrganisation);
    AppSettings().LoadSettings(Profile());
    LoadStdProfileSettings(4);
    m_pView = nullptr;
    SetDocTemplate(
        [] {
            // Both registrations happen in the factory, so a document made through the template
            // comes with its commands.
            auto doc = std::make_unique<CTeboDoc>();
            RegisterViewCommands(*doc);
            RegisterSettingsCommands(*doc);
            return doc;
        },
        [] { return std::make_unique<CMainFrame>(); },
        [] { return std::make_unique<CTeboView>(); });
    const bool started = ProcessShellCommand(m_commandLineFile);
    // Set even when start-up failed; the cast gives null if there is no CTeboView.
    m_pView = dynamic_cast<CTeboView*>(GetView());
    if (!started) return false;
    GetMainWnd()->Window()->ShowAndUpdate();
    if (CTeboDoc* doc = TheDocument()) OfferRecoveryFiles(*doc);
    return true;
}

int CTeboApp::ExitInstance() {
    AppSettings().SaveSettings(Profile());
    return CWinApp::ExitInstance();
}

std::string CTeboApp::MakeDrillTableName() const {
    CFrameWnd* frame = GetMainWnd();
    if (!frame) return {};
    std::string caption = frame->GetWindowText();
    if (caption.find("Untitled") != std::string::npos) return {};
    // A bare caption such as deska is refused here, though DrillTableNameFor would turn it into
    // deska.dri.
    if (caption.find_first_of(". ") == std::string::npos) return {};
    return DrillTableNameFor(caption);
}

std::string CTeboApp::DrillTableFolder() const {
    // The drill table belongs beside the data file shown; before any data was read, the
    // folder of the file last chosen.
    CTeboDoc* doc = TheDocument();
    if (doc && !doc->m_dataPath.empty()) return FolderOf(doc->m_dataPath);
    return CurrentFolder();
}

void CTeboApp::OnOpenData() {
    {
        CFileModeScope scope(TheDocument(), FILE_MODE_OPEN_DATA);
        OnFileOpen();
    }
    CFrameWnd* frame = GetMainWnd();
    std::string caption = frame->GetWindowText();
    // Formed after OnFileOpen, so the name follows the caption as that call left it; when it is
    // empty, no table is loaded.
    std::string name = MakeDrillTableName();
    if (AppSettings().m_autoDriLoad && !name.empty()) {
        {
            CFileModeScope scope(TheDocument(), FILE_MODE_DRILLS_LOAD);
            OpenDocumentFile((std::filesystem::path(DrillTableFolder()) / name).string());
        }
        // The caption goes on naming the data, since the next MakeDrillTableName derives its name
        // from it.
        frame->SetWindowText(caption);
    }
}

void CTeboApp::OnOpenDrillTable() {
    CFrameWnd* frame = GetMainWnd();
    std::string caption = frame->GetWindowText();
    {
        CFileModeScope scope(TheDocument(), FILE_MODE_DRILLS_LOAD);
        std::string name = MakeDrillTableName();
        CFileDialogRequest request;
        request.open = true;
        // With data read from /work/deska.drl and a caption beginning with deska.drl, the dialog
        // proposes /work/deska.dri.
        request.proposedName = name.empty()
                                   ? std::string()
                                   : (std::filesystem::path(DrillTableFolder()) / name).string();
        request.filter = "Vrtáky (*.dri)|*.dri|All Files (*.*)|*.*||";
        request.fileMustExist = true;
        request.pathMustExist = true;
        std::string path;
        if (DoPromptFileName(path, request)) OpenDocumentFile(path);
    }
    frame->SetWindowText(caption);
}

void CTeboApp::OnAppAbout() {
    CAboutDlg dlg;
    dlg.DoModal();
}

}  // namespace tebo
