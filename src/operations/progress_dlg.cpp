#include "operations/progress_dlg.h"

#include "platform/dialog_window.h"
#include "platform/format.h"

namespace tebo {

void CProgressDlg::Flush() {
    if (!Window()) return;
    Transfer();
    UpdateData(false);
    Window()->UpdateWindow();
    m_shown = Now();
    m_everShown = true;
    m_prompt = false;
}

std::chrono::steady_clock::time_point CProgressDlg::Now() const {
    return std::chrono::steady_clock::now();
}

std::string CProgressDlg::CCounter::Text(const char* format) const {
    return given ? Format(format, value) : std::string();
}

void CProgressDlg::Set(CCounter& counter, int value) {
    const bool first = !counter.given;
    counter = {value, true};
    if (first) {
        Flush();  // an empty text is filled at once
        return;
    }
    Changed();
}

void CProgressDlg::SetPromptly(CCounter& counter, int value) {
    if (counter.given && counter.value != value) m_prompt = true;
    Set(counter, value);
}

void CProgressDlg::Changed() {
    // The clock is read on every 64th change only, as some operations report every hole,
    // unless a change waits to be shown promptly.
    if (m_everShown && !m_prompt && (++m_calls & 63) != 0) return;
    if (m_everShown && Now() - m_shown < kInterval) return;
    Flush();
}

}  // namespace tebo
