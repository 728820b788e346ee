/*
 * Fills the two dialogs of the duplicate check: the parameters go through the exchange both ways,
 * the scan's figures only come in by Report. Each counter is stored by Set, and Transfer turns the
 * stored counters into the texts and the bar's range and position.
 */
#include "operations/duplicates_dlg.h"

#include "resources/resource_ids.h"

namespace tebo {

CDuplicatesDlg::CDuplicatesDlg() : CDialog(IDD_DUPLICATES) {}

void CDuplicatesDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_DUP_DISTANCE, m_distance);
    DDX_Check(pDX, IDC_DUP_REMOVE, m_remove);
}

CDuplicatesProgressDlg::CDuplicatesProgressDlg() : CProgressDlg(IDD_DUPLICATES_PROGRESS) {}

void CDuplicatesProgressDlg::Report(int counter, int value) {
    switch (counter) {
        case DUP_TOTAL:
            return Set(m_total, value);
        case DUP_VISITED:
            return Set(m_visited, value);
        case DUP_FOUND:
            return Set(m_found, value);
    }
}

bool CDuplicatesProgressDlg::OnInitDialog() {
    // The flag is read here and not later, so it must be set before the dialog is run again.
    if (IDialogWindow* w = Window()) {
        w->ShowItem(IDC_DUP_BAR, !m_summary);
        w->ShowItem(IDOK_ID, m_summary);
    }
    Transfer();
    return CProgressDlg::OnInitDialog();
}

void CDuplicatesProgressDlg::Transfer() {
    m_totalText = m_total.Text();
    m_visitedText = m_visited.Text();
    m_foundText = m_found.Text();
    if (IDialogWindow* w = Window()) {
        // A counter that has not been given leaves the bar alone; the range goes first, so the
        // position is set within it.
        if (m_total.given) w->SetRange(IDC_DUP_BAR, 0, m_total.value);
        if (m_visited.given) w->SetPos(IDC_DUP_BAR, m_visited.value);
    }
}

void CDuplicatesProgressDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_DUP_TOTAL, m_totalText);
    DDX_Text(pDX, IDC_DUP_VISITED, m_visitedText);
    DDX_Text(pDX, IDC_DUP_FOUND, m_foundText);
}

}  // namespace tebo
