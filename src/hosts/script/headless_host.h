// The scripted host: message boxes, file dialogs and dialogs are answered by a driver (the
// script of tebo-script, or the queued answers of a test), and everything the program shows
// is written into a transcript.
#pragma once
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hosts/script/headless_dialog.h"
#include "hosts/script/headless_sheet.h"
#include "platform/host.h"
#include "platform/profile.h"
#include "platform/window.h"

namespace tebo {

class CHeadlessFrame;
class CHeadlessView;

// Answers the prompts. Each returns false when it has no fitting answer; the host then
// notes an error and gives the prompt its default.
class IPromptDriver {
  public:
    virtual ~IPromptDriver() = default;
    virtual bool AnswerMessage(const std::string& text, unsigned type, int& answer) = 0;
    virtual bool AnswerFile(const CFileDialogRequest& request, std::string& path, bool& chosen) = 0;
    // Acts inside an open dialog (or property sheet) until it closes; false when it was
    // left open.
    virtual bool DriveDialog(CHeadlessDialog& dialog) = 0;
    virtual bool DriveSheet(CHeadlessSheet& sheet) = 0;
};

class CHeadlessHost : public IHost {
  public:
    CHeadlessHost();
    ~CHeadlessHost() override;

    // Answers for tests, taken in order by the prompts (used when no driver is set).
    void QueueMessageAnswer(int answer);
    void QueueFileAnswer(const std::string& path);  // "" cancels the dialog
    void QueueDialog(int templateId, std::function<void(CHeadlessDialog&)> actions);
    // A property sheet is named by the string id of its caption.
    void QueueSheet(int captionId, std::function<void(CHeadlessSheet&)> actions);
    void SetDriver(IPromptDriver* driver) { m_driver = driver; }

    // The transcript so far; with an echo stream each line is also written there at once.
    const std::vector<std::string>& Transcript() const { return m_transcript; }
    void ClearTranscript() { m_transcript.clear(); }
    void SetEcho(std::ostream* echo) { m_echo = echo; }
    void Print(const std::string& line);
    // Paths inside this folder are shown relative to it, so transcripts do not depend on
    // where the files lie.
    void SetBaseFolder(const std::string& folder) { m_baseFolder = folder; }
    void Error(const std::string& what);
    // The folder the program's installed files are looked for in; tebo-script's own folder
    // until told otherwise.
    void SetProgramFolder(const std::string& folder) { m_programFolder = folder; }
    // True once a prompt found no fitting answer.
    bool HadError() const { return m_hadError; }

    // The view's screen, as given on the command line.
    void SetDpi(int dpi) { m_dpi = dpi; }
    void SetViewSize(CSize size) { m_viewSize = size; }
    int Dpi() const { return m_dpi; }
    CSize ViewSize() const { return m_viewSize; }

    CHeadlessFrame* Frame() const { return m_frame.get(); }
    CHeadlessView* View() const { return m_view.get(); }
    CMemoryProfile& MemoryProfile() { return m_profile; }

    // IHost
    int MessageBox(const std::string& text, const std::string& caption, unsigned type,
                   CDialog* owner) override;
    int DoModal(CDialog& dialog) override;
    int DoModalSheet(CPropertySheet& sheet) override;
    void CreateModeless(CDialog& dialog) override;
    void DestroyModeless(CDialog& dialog) override;
    bool FileDialog(const CFileDialogRequest& request, std::string& path) override;
    void MessageBeep() override;
    std::string ProgramFolder() override;
    bool OpenInViewer(const std::string& path) override;
    CProfile& Profile() override { return m_profile; }
    IFrameWindow* CreateFrameWindow(CFrameWnd& frame) override;
    IViewWindow* CreateViewWindow(CView& view) override;

  private:
    struct QueuedDialog {
        int templateId;
        std::function<void(CHeadlessDialog&)> actions;
        std::function<void(CHeadlessSheet&)> sheetActions;
    };
    // Lets the driver or the queued actions act in a modal window; false when they left it
    // open (it is then to be closed as cancelled).
    template <class Window>
    bool Drive(int id, Window& window, bool (IPromptDriver::*drive)(Window&),
               std::function<void(Window&)> QueuedDialog::*queued);
    void PrintEndDialog(int id, int result);

    IPromptDriver* m_driver = nullptr;
    std::deque<int> m_messageAnswers;
    std::deque<std::string> m_fileAnswers;
    std::deque<QueuedDialog> m_dialogs;
    std::vector<std::unique_ptr<CHeadlessDialog>> m_modeless;
    std::vector<std::string> m_transcript;
    std::ostream* m_echo = nullptr;
    std::string m_baseFolder;
    std::string m_programFolder;
    bool m_hadError = false;
    int m_dpi = 96;
    CSize m_viewSize{800, 600};
    CMemoryProfile m_profile;
    std::unique_ptr<CHeadlessFrame> m_frame;
    std::unique_ptr<CHeadlessView> m_view;
    IHost* m_previous = nullptr;
};

// The main window: caption and panes in memory; a caption change goes into the transcript.
class CHeadlessFrame : public IFrameWindow {
  public:
    explicit CHeadlessFrame(CHeadlessHost& host) : m_host(host) {}
    void SetCaption(const std::string& caption) override;
    std::string GetCaption() const override { return m_caption; }
    void SetPaneText(int index, const std::string& text) override;
    void SizePaneFor(int, const std::vector<std::string>&) override {}  // no widths here
    std::string GetPaneText(int index) const override;
    void ShowControlBar(int barId, bool show) override;
    bool IsControlBarVisible(int barId) const override;
    void UpdateCommandUI() override {}
    // Nothing is shown; the requests are counted.
    void InvalidateCommandUI() override { ++m_commandUIRequests; }
    int CommandUIRequests() const { return m_commandUIRequests; }
    void ShowAndUpdate() override {}
    void Close() override {}

  private:
    CHeadlessHost& m_host;
    std::string m_caption;
    std::vector<std::string> m_panes = std::vector<std::string>(6);
    bool m_toolBar = true;
    bool m_statusBar = true;
    int m_commandUIRequests = 0;
};

// The board view: a client size, scroll bars and a screen resolution; immediate drawing is
// counted.
class CHeadlessView : public IViewWindow, private ISurface {
  public:
    CHeadlessView(CHeadlessHost& host, CView& view) : m_host(host), m_view(view) {}
    CView& View() { return m_view; }
    // The client size changes (the view is told).
    void Resize(CSize size);

    CSize GetClientSize() const override { return m_client; }
    int LogPixelsX() const override { return m_host.Dpi(); }
    void SetScrollSizes(CSize total, CSize page, CSize line) override;
    CSize GetTotalSize() const override { return m_total; }
    CPoint GetScrollPosition() const override { return m_pos; }
    void ScrollToPosition(CPoint pos) override;
    void InvalidateRect(const CRect& rect, bool erase) override;
    void Invalidate() override;
    void SetCapture() override { m_captured = true; }
    void ReleaseCapture() override { m_captured = false; }
    ISurface* BeginImmediateDraw() override { return this; }
    void EndImmediateDraw(ISurface*) override {}
    bool Captured() const { return m_captured; }
    CSize PageSize() const { return m_page; }
    CSize LineSize() const { return m_line; }
    // Drawing calls made on this window outside the paint cycle.
    long long DrawCalls() const { return m_drawCalls; }
    // How often the whole window was marked for repainting.
    int WholeInvalidations() const { return m_wholeInvalidations; }

  private:
    // Immediate drawing has no screen to land on; it is only counted.
    void FillRect(const CRect&, COLORREF) override { ++m_drawCalls; }
    void FillEllipse(const CRect&, COLORREF) override { ++m_drawCalls; }
    void FrameRect(const CRect&, COLORREF) override { ++m_drawCalls; }

    CHeadlessHost& m_host;
    CView& m_view;
    CSize m_client = m_host.ViewSize();
    CSize m_total, m_page, m_line;
    CPoint m_pos;
    bool m_captured = false;
    long long m_drawCalls = 0;
    int m_wholeInvalidations = 0;
};

}  // namespace tebo
