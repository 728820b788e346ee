#include "document/coefficient_dlg.h"

#include <algorithm>
#include <cmath>

#include "platform/format.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"

namespace tebo {

CCoefficientDlg::CCoefficientDlg() : CDialog(IDD_COEFFICIENT) {}

void CCoefficientDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_COEFFICIENT, m_text);
}

void CCoefficientDlg::OnOK() {
    if (!UpdateData(true)) return;
    m_value = 1.0;
    std::replace(m_text.begin(), m_text.end(), ',', '.');
    // Only digits and at most one point make a coefficient: no sign, blank or exponent.
    int points = 0;
    for (char c : m_text) {
        if (c == '.')
            ++points;
        else if (c < '0' || c > '9')
            m_value = 0;
    }
    if (m_value != 0) {
        double v = 0;
        m_value = ParseDouble(m_text, v) > 0 ? v : 0;
    }
    // A text of digits can still be too long to be a finite number.
    if (m_value != 0 && points <= 1 && std::isfinite(m_value)) {
        EndDialog(IDOK);
        return;
    }
    MessageBox("Chybný koeficient", "Chyba", MB_ICONEXCLAMATION | MB_OK);
    GotoEditCtrl(IDC_COEFFICIENT);
}

}  // namespace tebo
