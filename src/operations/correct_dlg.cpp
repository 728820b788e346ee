/*
 * Turns two percentages into edit texts and back. OnInitDialog formats them, DoDataExchange moves
 * the texts to or from the boxes, and OnOK cleans and parses them, closing the dialog only when
 * neither result is 0.
 */
#include "operations/correct_dlg.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/format.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"

namespace tebo {

namespace {

constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Blanks around the text go, and a decimal comma becomes a point.
std::string Cleaned(const std::string& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && IsSpace(text[first])) ++first;
    while (last > first && IsSpace(text[last - 1])) --last;
    std::string out = text.substr(first, last - first);
    std::replace(out.begin(), out.end(), ',', '.');
    return out;
}

float ToFloat(double v) {
    // Converting a double beyond the float range is not defined; take it as infinite.
    if (v > FLT_MAX) return std::numeric_limits<float>::infinity();
    if (v < -FLT_MAX) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

}  // namespace

float ParsePercent(const std::string& text) {
    float percent = ToFloat(ParseAtof(text));
    // A sign, exponent or inner blank makes the result 0, so "-5" and "1e2" are refused; "1.2.3"
    // passes as 1.2.
    for (std::size_t i = 0; i < text.size() && percent != 0; ++i)
        if ((text[i] < '0' || text[i] > '9') && text[i] != '.') percent = 0;
    return percent;
}

CCorrectDlg::CCorrectDlg() : CDialog(IDD_CORRECT) {}

bool CCorrectDlg::OnInitDialog() {
    // The texts are set before the base call, which fills the boxes from them. The width of 7 pads
    // 100 to " 100.00", a blank that ParsePercent would reject if OnOK did not clean it off.
    m_xText = Format("%7.2f", static_cast<double>(m_xPercent));
    m_yText = Format("%7.2f", static_cast<double>(m_yPercent));
    return CDialog::OnInitDialog();
}

void CCorrectDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_CORRECT_X, m_xText);
    DDX_Text(pDX, IDC_CORRECT_Y, m_yText);
}

void CCorrectDlg::OnOK() {
    if (!UpdateData(true)) return;
    m_xText = Cleaned(m_xText);
    m_yText = Cleaned(m_yText);
    UpdateData(false);
    m_xPercent = ParsePercent(m_xText);
    m_yPercent = ParsePercent(m_yText);
    int bad = 0;
    // 0 marks an unusable text; X is reported first, and Y only once X is good. The percentages
    // are already overwritten here, even when the dialog stays open.
    if (m_xPercent == 0)
        bad = IDC_CORRECT_X;
    else if (m_yPercent == 0)
        bad = IDC_CORRECT_Y;
    if (bad == 0) {
        EndDialog(IDOK);
        return;
    }
    GotoEditCtrl(bad);
    AfxMessageBox(IDS_BAD_VALUE, MB_ICONEXCLAMATION | MB_OK);
}

}  // namespace tebo
