/*
 * Answers the program's prompts from a driver or, when none is set, from queued answers taken
 * front first, and writes each prompt and its outcome into the transcript. A modal window lives on
 * the stack of DoModal or DoModalSheet: it is announced, opened, driven until it closes, detached,
 * and its result returned. A prompt without a fitting answer adds an error line and falls back to
 * a default, so the run goes on and HadError tells of it afterwards. All output passes through
 * Print, which echoes as well as stores. The frame and the view keep in memory what a real window
 * would hold.
 */
#include "hosts/script/headless_host.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <ostream>
#include <system_error>
#include <utility>

#include "hosts/script/quote.h"
#include "platform/message_box.h"
#include "platform/view.h"

namespace tebo {

namespace {

// The mask leaves the icon bits alone, so the button bits of the same value cannot disturb the
// comparison.
const char* IconName(unsigned type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONEXCLAMATION:
            return "exclamation";
        case MB_ICONQUESTION:
            return "question";
        case MB_ICONINFORMATION:
            return "information";
        case MB_ICONSTOP:
            return "stop";
        default:
            return "none";
    }
}

// Button sets not listed here are written as OK, in step with Fits, which then accepts IDOK alone;
// a new set has to be added to both.
const char* ButtonsName(unsigned type) {
    switch (type & MB_TYPEMASK) {
        case MB_YESNO:
            return "YesNo";
        case MB_YESNOCANCEL:
            return "YesNoCancel";
        default:
            return "OK";
    }
}

const char* AnswerName(int answer) {
    switch (answer) {
        case IDOK:
            return "OK";
        case IDYES:
            return "Yes";
        case IDNO:
            return "No";
        default:
            return "Cancel";
    }
}

// Tells whether the box has a button for the answer: IDCANCEL fits MB_YESNOCANCEL but not
// MB_YESNO, where the caller would get a result it cannot expect.
bool Fits(unsigned type, int answer) {
    switch (type & MB_TYPEMASK) {
        case MB_YESNO:
            return answer == IDYES || answer == IDNO;
        case MB_YESNOCANCEL:
            return answer == IDYES || answer == IDNO || answer == IDCANCEL;
        default:
            return answer == IDOK;
    }
}

}  // namespace

// Makes itself the current host and remembers the one before it. Hosts nest like scopes, so they
// should go in the reverse order of their creation.
CHeadlessHost::CHeadlessHost() {
    m_previous = AfxGetHost();
    AfxSetHost(this);
}

CHeadlessHost::~CHeadlessHost() {
    // A host installed later than this one stays in place; restoring m_previous then would take
    // the current host away from its users.
    if (AfxGetHost() == this) AfxSetHost(m_previous);
}

void CHeadlessHost::QueueMessageAnswer(int answer) {
    m_messageAnswers.push_back(answer);
}
void CHeadlessHost::QueueFileAnswer(const std::string& path) {
    m_fileAnswers.push_back(path);
}
void CHeadlessHost::QueueDialog(int templateId, std::function<void(CHeadlessDialog&)> actions) {
    // Just one of the two functions is filled. Drive looks at the one for its window kind, so a
    // queued sheet is not taken for a dialog with the same number.
    m_dialogs.push_back({templateId, std::move(actions), {}});
}
void CHeadlessHost::QueueSheet(int captionId, std::function<void(CHeadlessSheet&)> actions) {
    m_dialogs.push_back({captionId, {}, std::move(actions)});
}

void CHeadlessHost::Print(const std::string& text) {
    std::string line = text;
    if (!m_baseFolder.empty()) {
        // The slash keeps the match to whole folder names: with the base folder "/a/b",
        // "/a/b/c.txt" becomes "c.txt", while "/a/bc.txt" stays as it is. After an erase the
        // search resumes at the same place, because the rest of the line has moved there.
        const std::string prefix = m_baseFolder + "/";
        for (std::size_t at = line.find(prefix); at != std::string::npos;
             at = line.find(prefix, at))
            line.erase(at, prefix.size());
    }
    // The echo comes before the line is stored: the store moves the line away and may throw, and
    // by then the line has already been written and flushed.
    if (m_echo) *m_echo << line << '\n' << std::flush;
    try {
        m_transcript.push_back(std::move(line));
    } catch (const std::bad_alloc&) {
        // Where memory has run short the echo is the transcript: the program goes on.
        if (!m_echo) throw;
    }
}

// The flag is set before printing and nothing here clears it again, so one error marks the whole
// run, even when the transcript is cleared.
void CHeadlessHost::Error(const std::string& what) {
    m_hadError = true;
    Print("error: " + what);
}

int CHeadlessHost::MessageBox(const std::string& text, const std::string&, unsigned type,
                              CDialog*) {
    // The default stands unless a fitting answer replaces it. Answers are first read into a
    // separate variable, so one that does not fit cannot overwrite the default.
    int answer = DefaultMessageAnswer(type);
    bool answered = false;
    if (m_driver) {
        int a = 0;
        if (m_driver->AnswerMessage(text, type, a)) {
            answered = Fits(type, a);
            if (answered) answer = a;
        }
    } else if (!m_messageAnswers.empty()) {
        // The answer is taken off the queue even when it does not fit; the next box gets the next
        // answer and the queue stays in step with the prompts.
        int a = m_messageAnswers.front();
        m_messageAnswers.pop_front();
        answered = Fits(type, a);
        if (answered) answer = a;
    } else {
        // This holds only without a driver and with an empty queue. A driver has to answer a plain
        // notice too.
        answered = (type & MB_TYPEMASK) == MB_OK;  // a plain notice needs no answer in tests
    }
    Print(std::string("message ") + IconName(type) + " " + ButtonsName(type) + " " +
          QuoteText(text) + " -> " + AnswerName(answer));
    if (!answered) Error("no fitting answer for the message box above");
    return answer;
}

template <class Window>
bool CHeadlessHost::Drive(int id, Window& window, bool (IPromptDriver::*drive)(Window&),
                          std::function<void(Window&)> QueuedDialog::*queued) {
    // The window may have been closed already while it was opening. Nothing is then taken from the
    // driver or the queue, whose entries belong to later windows.
    if (!window.IsOpen()) return true;
    bool driven = false;
    if (m_driver) {
        driven = (m_driver->*drive)(window);
    } else if (!m_dialogs.empty() && m_dialogs.front().templateId == id &&
               m_dialogs.front().*queued) {
        // The entry leaves the queue before its actions run, because those may open a further
        // dialog, which looks for its own entry at the front.
        auto actions = std::move(m_dialogs.front().*queued);
        m_dialogs.pop_front();
        actions(window);
        driven = !window.IsOpen();
    }
    // What counts in the end is whether the window is closed: a driver that returns false after
    // closing it is not reported.
    if (driven || !window.IsOpen()) return true;
    Error("dialog " + std::to_string(id) + " was left open; closed as cancelled");
    return false;
}

// Any result other than IDOK is written as Cancel.
void CHeadlessHost::PrintEndDialog(int id, int result) {
    Print("end dialog " + std::to_string(id) + " " + (result == IDOK ? "OK" : "Cancel"));
}

// The window's line is printed before Open, so whatever the initialisation prints follows it in
// the transcript. The dialog is detached while the window still exists, and the result is read
// from the window afterwards.
int CHeadlessHost::DoModal(CDialog& dialog) {
    CHeadlessDialog window(dialog);
    const int id = dialog.TemplateId();
    Print("dialog " + std::to_string(id) + " " + QuoteText(window.Caption()));
    window.Open();
    if (!Drive(id, window, &IPromptDriver::DriveDialog, &QueuedDialog::actions))
        window.EndDialog(IDCANCEL);
    dialog.Detach();
    PrintEndDialog(id, window.Result());
    return window.Result();
}

int CHeadlessHost::DoModalSheet(CPropertySheet& sheet) {
    CHeadlessSheet window(sheet);
    const int id = sheet.CaptionId();
    Print("dialog " + std::to_string(id) + " " + QuoteText(sheet.Caption()));
    // A sheet has to be given its window before it opens, whereas a CHeadlessDialog receives its
    // dialog in the constructor.
    sheet.Attach(&window);
    sheet.Open();
    if (!Drive(id, window, &IPromptDriver::DriveSheet, &QueuedDialog::sheetActions))
        window.EndSheet(IDCANCEL);
    sheet.Detach();
    PrintEndDialog(id, window.Result());
    return window.Result();
}

void CHeadlessHost::CreateModeless(CDialog& dialog) {
    auto window = std::make_unique<CHeadlessDialog>(dialog);
    Print("progress " + std::to_string(dialog.TemplateId()) + " " + QuoteText(window->Caption()));
    // The list owns the window from here until DestroyModeless erases it. The local pointer is
    // empty after the move, so Open goes through the list.
    m_modeless.push_back(std::move(window));
    m_modeless.back()->Open();
}

void CHeadlessHost::DestroyModeless(CDialog& dialog) {
    // Matches by the dialog's address and not its template id, so two open dialogs made from one
    // template are told apart.
    auto it = std::find_if(m_modeless.begin(), m_modeless.end(),
                           [&](const auto& w) { return &w->Dialog() == &dialog; });
    // A dialog without a modeless window here is passed over, with no line printed.
    if (it == m_modeless.end()) return;
    // The label texts live in the window, so the line is put together before the window is
    // detached and erased.
    std::string line = "end progress " + std::to_string(dialog.TemplateId());
    for (const std::string& t : (*it)->Texts()) {
        line += ' ';
        line += QuoteText(t);
    }
    Print(line);
    dialog.Detach();
    m_modeless.erase(it);
}

// The path counts only when true is returned. An empty queued path is a valid answer that cancels,
// so it causes no error, unlike an empty queue.
bool CHeadlessHost::FileDialog(const CFileDialogRequest& request, std::string& path) {
    bool chosen = false;
    bool answered = false;
    if (m_driver) {
        answered = m_driver->AnswerFile(request, path, chosen);
    } else if (!m_fileAnswers.empty()) {
        path = m_fileAnswers.front();
        m_fileAnswers.pop_front();
        chosen = !path.empty();
        answered = true;
    }
    // A driver without an answer may still have touched the flag; the prompt has to end as
    // cancelled all the same.
    if (!answered) chosen = false;
    Print(std::string("file-dialog ") + (request.open ? "open" : "save") + " " +
          QuoteText(request.proposedName) + " -> " + (chosen ? path : std::string("cancel")));
    if (!answered) Error("no answer for the file dialog above");
    return chosen;
}

void CHeadlessHost::MessageBeep() {
    Print("beep");
}

// A folder that was set wins. Otherwise the link to the running executable is followed and its
// last part dropped, so "/opt/x/tool" gives "/opt/x"; if the link cannot be read the result is
// empty.
std::string CHeadlessHost::ProgramFolder() {
    if (!m_programFolder.empty()) return m_programFolder;
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().string();
}

// Reports success without opening anything, so the caller goes on as if a viewer had started.
bool CHeadlessHost::OpenInViewer(const std::string& path) {
    Print("viewer " + QuoteText(path));
    return true;
}

// The host owns the frame and hands out a plain pointer. Another call replaces the frame and
// destroys the one before it.
IFrameWindow* CHeadlessHost::CreateFrameWindow(CFrameWnd&) {
    m_frame = std::make_unique<CHeadlessFrame>(*this);
    return m_frame.get();
}

// The view copies its client size from the host when it is constructed, so SetViewSize has to be
// called before this to have an effect.
IViewWindow* CHeadlessHost::CreateViewWindow(CView& view) {
    m_view = std::make_unique<CHeadlessView>(*this, view);
    return m_view.get();
}

void CHeadlessFrame::SetCaption(const std::string& caption) {
    // Setting the same caption again prints nothing, which keeps repeated updates out of the
    // transcript.
    if (caption == m_caption) return;
    m_caption = caption;
    m_host.Print("caption " + QuoteText(caption));
}

// An index outside the existing panes is ignored here, and GetPaneText gives an empty text for it.
void CHeadlessFrame::SetPaneText(int index, const std::string& text) {
    if (index >= 0 && index < static_cast<int>(m_panes.size())) m_panes[index] = text;
}

std::string CHeadlessFrame::GetPaneText(int index) const {
    return index >= 0 && index < static_cast<int>(m_panes.size()) ? m_panes[index] : "";
}

void CHeadlessFrame::ShowControlBar(int barId, bool show) {
    (barId == 59392 ? m_toolBar : m_statusBar) = show;
}

bool CHeadlessFrame::IsControlBarVisible(int barId) const {
    return barId == 59392 ? m_toolBar : m_statusBar;
}

void CHeadlessView::Resize(CSize size) {
    // The new size is stored before the view is told, so that a GetClientSize call from OnSize
    // sees it. The scroll position is clamped last, since a larger client area leaves a shorter
    // range.
    m_client = size;
    m_view.OnSize(size.cx, size.cy);
    ScrollToPosition(m_pos);
}

// The scroll position is left as it is; the new total takes effect on it at the next
// ScrollToPosition or Resize.
void CHeadlessView::SetScrollSizes(CSize total, CSize page, CSize line) {
    m_total = total;
    m_page = page;
    m_line = line;
}

void CHeadlessView::ScrollToPosition(CPoint pos) {
    // The position stays within the scrollable range, as a window's scroll bars keep it.
    pos.x = std::clamp(pos.x, 0, std::max(0, m_total.cx - m_client.cx));
    // A total height of 1000 in a client height of 600 allows 0 to 400, so 450 becomes 400. A
    // board smaller than the window would give a negative upper limit; raising it to 0 keeps the
    // limits in order, as std::clamp requires.
    pos.y = std::clamp(pos.y, 0, std::max(0, m_total.cy - m_client.cy));
    m_pos = pos;
}

// A partial repaint leaves no trace; the counter stands for whole-window requests alone.
void CHeadlessView::InvalidateRect(const CRect&, bool) {}
void CHeadlessView::Invalidate() {
    ++m_wholeInvalidations;
}

}  // namespace tebo
