#include "operations/progress_dlg.h"

#include "platform/dialog_window.h"
#include "platform/format.h"

namespace tebo {

void CProgressDlg::Flush() {
    if (!Window()) return;
    Transfer();
    UpdateData(false);
    Window()->UpdateWindow();
    m_shown = std::chrono::steady_clock::now();
    m_everShown = true;
}

std::string CProgressDlg::CCounter::Text(const char* format) const {
    return given ? Format(format, value) : std::string();
}

void CProgressDlg::Set(CCounter& counter, int value) {
    counter = {value, true};
    Changed();
}

void CProgressDlg::Changed() {
    // The clock is read on every 64th change only: some operations report every hole.
    if (m_everShown && (++m_calls & 63) != 0) return;
    if (m_everShown && std::chrono::steady_clock::now() - m_shown < kInterval) return;
    Flush();
}

}  // namespace tebo
