/*
 * Holds the latest figures of a running job together with a stop flag that the job polls. The
 * setters store text or counts and call Changed(), while Transfer and DoDataExchange link those
 * members with the controls. Stopping is cooperative: the button and OnCancel raise the flag, and
 * the job learns of it from KeepGoing or Stopped.
 */
#include "operations/path_progress_dlg.h"

#include "operations/path_length_text.h"
#include "platform/dialog_window.h"
#include "platform/format.h"
#include "resources/resource_ids.h"

namespace tebo {

CPathProgressDlg::CPathProgressDlg() : CProgressDlg(IDD_PATH_PROGRESS) {}

void CPathProgressDlg::SetBoard(std::int64_t before, std::int64_t now) {
    m_totalBefore = PathLengthText(before, true);
    m_totalNow = PathLengthText(now, true);
    Changed();
}

void CPathProgressDlg::SetSet(int tool, std::int64_t before, std::int64_t now) {
    m_setLabel = Format("Sada T%d", tool);
    m_setBefore = PathLengthText(before, true);
    m_setNow = PathLengthText(now, true);
    Changed();
}

void CPathProgressDlg::Report(int counter, int value) {
    (counter == PATH_HOLES ? m_holes : m_holesDone) = value;
    Changed();
}

bool CPathProgressDlg::KeepGoing() {
    // A click takes a moment to arrive; asking more often than the display repaints gains
    // nothing.
    const auto now = std::chrono::steady_clock::now();
    // The window is polled at most once per 50 ms: with calls 10 ms apart, about every fifth one
    // processes input, yet the flag is returned by all of them.
    if (now - m_asked >= std::chrono::milliseconds(50)) {
        m_asked = now;
        if (IDialogWindow* w = Window()) w->ProcessInput();
    }
    return !m_stopped;
}

void CPathProgressDlg::OnCommand(int id, int code) {
    if (id == IDC_PATH_STOP && code == BN_CLICKED) {
        Stop();
        return;
    }
    CProgressDlg::OnCommand(id, code);
}

// The base class is not called, so cancelling raises the flag and requests no closing here.
void CPathProgressDlg::OnCancel() {
    Stop();
}

void CPathProgressDlg::Transfer() {
    if (IDialogWindow* w = Window()) {
        w->SetRange(IDC_PATH_BAR, 0, m_holes);
        w->SetPos(IDC_PATH_BAR, m_holesDone);
    }
}

void CPathProgressDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_PATH_TOTAL_BEFORE, m_totalBefore);
    DDX_Text(pDX, IDC_PATH_TOTAL_AFTER, m_totalNow);
    DDX_Text(pDX, IDC_PATH_SET_LABEL, m_setLabel);
    DDX_Text(pDX, IDC_PATH_SET_BEFORE, m_setBefore);
    DDX_Text(pDX, IDC_PATH_SET_AFTER, m_setNow);
}

}  // namespace tebo
