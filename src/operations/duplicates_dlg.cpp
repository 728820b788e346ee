#include "operations/duplicates_dlg.h"

#include "platform/format.h"
#include "resources/resource_ids.h"

namespace tebo {

CDuplicatesDlg::CDuplicatesDlg() : CDialog(IDD_DUPLICATES) {}

void CDuplicatesDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_DUP_DISTANCE, m_distance);
    DDX_Check(pDX, IDC_DUP_REMOVE, m_remove);
}

CDuplicatesProgressDlg::CDuplicatesProgressDlg() : CProgressDlg(IDD_DUPLICATES_PROGRESS) {}

void CDuplicatesProgressDlg::SetTotal(int holes) {
    m_total = {holes, true};
    Changed();
}
void CDuplicatesProgressDlg::SetVisited(int holes) {
    m_visited = {holes, true};
    Changed();
}
void CDuplicatesProgressDlg::SetFound(int holes) {
    m_found = {holes, true};
    Changed();
}

bool CDuplicatesProgressDlg::OnInitDialog() {
    if (IDialogWindow* w = Window()) {
        w->ShowItem(IDC_DUP_BAR, !m_summary);
        w->ShowItem(IDOK_ID, m_summary);
    }
    Transfer();
    return CProgressDlg::OnInitDialog();
}

void CDuplicatesProgressDlg::Transfer() {
    const auto text = [](const Counter& c) {
        return c.given ? Format("%d", c.value) : std::string();
    };
    m_totalText = text(m_total);
    m_visitedText = text(m_visited);
    m_foundText = text(m_found);
    if (IDialogWindow* w = Window()) {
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
