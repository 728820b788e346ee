/*
 * Stores each reported counter through Set or SetPromptly, whose timing in CProgressDlg decides
 * when Flush runs. Flush calls Transfer to format the texts and move the bars, then UpdateData to
 * pass the texts to the controls through DoDataExchange.
 */
#include "operations/suboptimize_dlg.h"

#include "resources/resource_ids.h"

namespace tebo {

CSuboptimizeProgressDlg::CSuboptimizeProgressDlg() : CProgressDlg(IDD_SUBOPTIMIZE_PROGRESS) {}

void CSuboptimizeProgressDlg::Report(int counter, int value) {
    switch (counter) {
        case SUBOPT_TOTAL:
            return Set(m_total, value);
        case SUBOPT_DONE:
            return Set(m_done, value);
        case SUBOPT_SET_TOOL:
            // After a tool change, say 3 to 4, each following report checks the clock instead of
            // every 64th; the 50 ms interval still applies.
            return SetPromptly(m_tool, value);
        case SUBOPT_SET_TOTAL:
            return Set(m_setTotal, value);
        case SUBOPT_SET_DONE:
            return Set(m_setDone, value);
    }
}

void CSuboptimizeProgressDlg::Transfer() {
    m_totalText = m_total.Text();
    m_doneText = m_done.Text();
    m_labelText = m_tool.Text("Počet děr v sadě T%d");
    m_setTotalText = m_setTotal.Text();
    m_setDoneText = m_setDone.Text();
    if (IDialogWindow* w = Window()) {
        // A counter's first value is flushed at once, while others may still be unset; their bars
        // are left alone.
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
