/*
 * Binds the toolbar and status bar commands to handlers that flip a bar's visibility and show it
 * as a check mark, and passes caption and status text on to the attached window. The handlers look
 * at m_pWnd when they run, so they can be registered before AttachWindow; without a window the
 * setters do nothing and the caption reads as empty.
 */
#include "platform/frame_wnd.h"

#include "platform/framework_ids.h"
#include "platform/string_table.h"
#include "platform/window.h"

namespace tebo {

CFrameWnd::CFrameWnd() {
    OnCommand(
        ID_VIEW_TOOLBAR,
        [this] {
            if (m_pWnd)
                m_pWnd->ShowControlBar(ID_VIEW_TOOLBAR,
                                       !m_pWnd->IsControlBarVisible(ID_VIEW_TOOLBAR));
        },
        [this](CCmdUI& ui) {
            ui.SetCheck(m_pWnd && m_pWnd->IsControlBarVisible(ID_VIEW_TOOLBAR));
        });
    OnCommand(
        ID_VIEW_STATUS_BAR,
        [this] {
            if (m_pWnd)
                m_pWnd->ShowControlBar(ID_VIEW_STATUS_BAR,
                                       !m_pWnd->IsControlBarVisible(ID_VIEW_STATUS_BAR));
        },
        [this](CCmdUI& ui) {
            ui.SetCheck(m_pWnd && m_pWnd->IsControlBarVisible(ID_VIEW_STATUS_BAR));
        });
}

void CFrameWnd::OnUpdateFrameTitle(const std::string& documentTitle) {
    // The window title is the first field of the document template's string.
    std::string_view templ = LoadString(IDR_MAINFRAME);
    // Without a line break find gives npos and substr keeps the whole text; "App\nDoc" gives
    // "App".
    std::string windowTitle(templ.substr(0, templ.find('\n')));
    SetWindowText(documentTitle + " - " + windowTitle);
}

void CFrameWnd::SetWindowText(const std::string& text) {
    if (m_pWnd) m_pWnd->SetCaption(text);
}

std::string CFrameWnd::GetWindowText() const {
    return m_pWnd ? m_pWnd->GetCaption() : "";
}

void CFrameWnd::SetMessageText(const std::string& text) {
    if (m_pWnd) m_pWnd->SetPaneText(0, text);
}

}  // namespace tebo
