// The services the program asks of its host: the Qt host on a desktop, or the scripted host
// of tebo-script and the tests. The core never sees which one it runs on.
#pragma once
#include <string>
#include <string_view>

namespace tebo {

class CDialog;
class CPropertySheet;
class CFrameWnd;
class CProfile;
class CView;
class IFrameWindow;
class IPageSource;
class IViewWindow;

struct CFileDialogRequest {
    bool open = true;          // an open dialog, else a save dialog
    std::string proposedName;  // the name shown first (may hold a folder)
    std::string filter;        // "Name (*.ext)|*.ext|All Files (*.*)|*.*||"; empty: all files
    std::string defaultExt;    // appended by a save dialog when the name has none
    bool fileMustExist = false;
    bool pathMustExist = false;
};

class IHost {
  public:
    virtual ~IHost() = default;

    // A message box; returns IDOK, IDCANCEL, IDYES or IDNO.
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned type,
                           CDialog* owner) = 0;
    // Runs a dialog modally: builds its window from the dialog's template, calls
    // OnInitDialog, and returns the value given to EndDialog.
    virtual int DoModal(CDialog& dialog) = 0;
    // Runs a property sheet modally: builds its window with a tab a page, opens it on the
    // page chosen first, and returns IDOK or IDCANCEL.
    virtual int DoModalSheet(CPropertySheet& sheet) = 0;
    // Shows and removes a modeless dialog (progress displays).
    virtual void CreateModeless(CDialog& dialog) = 0;
    virtual void DestroyModeless(CDialog& dialog) = 0;
    // A file dialog; true with the chosen full path, false when cancelled.
    virtual bool FileDialog(const CFileDialogRequest& request, std::string& path) = 0;
    // The system's exclamation sound.
    virtual void MessageBeep() = 0;
    // The settings store of the application.
    virtual CProfile& Profile() = 0;
    // Creates the main window for the frame and the board view's window inside it.
    virtual IFrameWindow* CreateFrameWindow(CFrameWnd& frame) = 0;
    virtual IViewWindow* CreateViewWindow(CView& view) = 0;
    // Whether the host can print: a host without printers (the scripted one) cannot.
    virtual bool CanPrint() const { return false; }
    // Prints the source's page through the print dialog, or shows it in a print preview from
    // which it can be printed.
    virtual void PrintPage(IPageSource& source, bool preview) {
        (void)source;
        (void)preview;
    }
    // The folder of the program's executable, where the files installed with it are looked for.
    virtual std::string ProgramFolder() = 0;
    // Shows a local file in the desktop's viewer of its kind (a page in the browser), handed
    // over as a file address, never through a shell. False when nothing took it.
    virtual bool OpenInViewer(const std::string& path) = 0;
    // Writes bytes to path atomically, the same way on every host (WriteFileAtomic in
    // platform/atomic_file.h). Returns false on failure.
    bool WriteFileAtomic(const std::string& path, std::string_view bytes);
};

// The host the program runs on; null before one is installed.
IHost* AfxGetHost();
void AfxSetHost(IHost* host);

}  // namespace tebo
