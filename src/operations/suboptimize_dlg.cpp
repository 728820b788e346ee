#include "operations/suboptimize_dlg.h"

#include "platform/format.h"
#include "resources/resource_ids.h"

namespace tebo {

CSuboptimizeProgressDlg::CSuboptimizeProgressDlg() : CProgressDlg(IDD_SUBOPTIMIZE_PROGRESS) {}

void CSuboptimizeProgressDlg::SetTotal(int holes) {
    m_total = {holes, true};
    Changed();
}
void CSuboptimizeProgressDlg::SetDone(int holes) {
    m_done = {holes, true};
    Changed();
}
void CSuboptimizeProgressDlg::SetSetLabel(int tool) {
    m_tool = {tool, true};
    Changed();
}
void CSuboptimizeProgressDlg::SetSetTotal(int holes) {
    m_setTotal = {holes, true};
    Changed();
}
void CSuboptimizeProgressDlg::SetSetDone(int holes) {
    m_setDone = {holes, true};
    Changed();
}

void CSuboptimizeProgressDlg::Transfer() {
    const auto text = [](const Counter& c, const char* format) {
        return c.given ? Format(format, c.value) : std::string();
    };
    m_totalText = text(m_total, "%d");
    m_doneText = text(m_done, "%d");
    m_labelText = text(m_tool, "Počet děr v sadě T%d");
    m_setTotalText = text(m_setTotal, "%d");
    m_setDoneText = text(m_setDone, "%d");
    if (IDialogWindow* w = Window()) {
        if (m_total.given) w->SetRange(IDC_SUBOPT_BAR, 0, m_total.value);
        if (m_done.given) w->SetPos(IDC_SUBOPT_BAR, m_done.value);
        if (m_setTotal.given) w->SetRange(IDC_SUBOPT_SET_BAR, 0, m_setTotal.value);
        if (m_setDone.given) w->SetPos(IDC_SUBOPT_SET_BAR, m_setDone.value);
    }
}

void CSuboptimizeProgressDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_SUBOPT_TOTAL, m_totalText);
    DDX_Text(pDX, IDC_SUBOPT_DONE, m_doneText);
    DDX_Text(pDX, IDC_SUBOPT_SET_LABEL, m_labelText);
    DDX_Text(pDX, IDC_SUBOPT_SET_TOTAL, m_setTotalText);
    DDX_Text(pDX, IDC_SUBOPT_SET_DONE, m_setDoneText);
}

}  // namespace tebo
