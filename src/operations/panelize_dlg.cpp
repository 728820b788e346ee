/*
 * Collects the steps and motif counts of a panel and closes with OK only when they pass a list of
 * rules and a question about short steps. The values stay in the unit chosen in the dialog; the
 * caller converts them to mils.
 */
#include "operations/panelize_dlg.h"

#include "platform/message_box.h"
#include "resources/resource_ids.h"

namespace tebo {

namespace {

// A step is short when it is not 0 and under 10 mm: 400 mils, or 1000 hundredths of a mm.
bool IsShort(std::int32_t shift, int units) {
    // A negative step would count as short, so the sign must be checked before. A step of 500 is
    // short in hundredths of a mm but not in mils.
    return shift != 0 && shift < (units == 1 ? 1000 : 400);
}

}  // namespace

CPanelizeDlg::CPanelizeDlg(std::int32_t shiftX, std::int32_t shiftY)
    : CDialog(IDD_PANELIZE), m_shiftX(shiftX), m_shiftY(shiftY) {}

void CPanelizeDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_PANEL_SHIFT_X, m_shiftX);
    DDX_Text(pDX, IDC_PANEL_COPIES_X, m_copiesX);
    DDX_Text(pDX, IDC_PANEL_SHIFT_Y, m_shiftY);
    DDX_Text(pDX, IDC_PANEL_COPIES_Y, m_copiesY);
    DDX_Radio(pDX, IDC_PANEL_MILS, m_units);
}

void CPanelizeDlg::OnOK() {
    if (!UpdateData(true)) return;
    // The rules in the order they are tried: the first that fails is reported.
    struct Rule {
        bool fails;
        int message;
        int focus;
    };
    // Every condition is worked out when the array is built, so the order decides only which
    // failure is reported. An axis with one motif must have step 0 and the reverse: X with step 0
    // and count 1 passes beside Y with step 500 and count 3. A count of 0 with a step of 0 on the
    // same axis is caught before the last rule.
    const Rule rules[] = {
        {m_shiftX < 0 || m_shiftY < 0, IDS_PANEL_NEGATIVE_SHIFT,
         m_shiftX < 0 ? IDC_PANEL_SHIFT_X : IDC_PANEL_SHIFT_Y},
        {m_copiesX < 0 || m_copiesY < 0, IDS_PANEL_NEGATIVE_COUNT,
         m_copiesX < 0 ? IDC_PANEL_COPIES_X : IDC_PANEL_COPIES_Y},
        {m_shiftX == 0 && m_shiftY == 0, IDS_PANEL_NO_SHIFT, IDC_PANEL_SHIFT_X},
        {m_shiftX == 0 && m_copiesX != 1, IDS_PANEL_ZERO_SHIFT_ONE_MOTIF, IDC_PANEL_SHIFT_X},
        {m_shiftY == 0 && m_copiesY != 1, IDS_PANEL_ZERO_SHIFT_ONE_MOTIF, IDC_PANEL_SHIFT_Y},
        {m_copiesX == 1 && m_shiftX != 0, IDS_PANEL_ONE_MOTIF_ZERO_SHIFT, IDC_PANEL_SHIFT_X},
        {m_copiesY == 1 && m_shiftY != 0, IDS_PANEL_ONE_MOTIF_ZERO_SHIFT, IDC_PANEL_SHIFT_Y},
        {m_copiesX == 0 || m_copiesY == 0, IDS_PANEL_ZERO_COUNT,
         m_copiesX == 0 ? IDC_PANEL_COPIES_X : IDC_PANEL_COPIES_Y},
    };
    for (const Rule& rule : rules) {
        if (!rule.fails) continue;
        AfxMessageBox(rule.message, MB_ICONEXCLAMATION | MB_OK);
        GotoEditCtrl(rule.focus);
        return;
    }
    // The result for X is kept because it also picks the field to return to; when both steps are
    // short there is one question, and the focus goes to X.
    const bool shortX = IsShort(m_shiftX, m_units);
    if (shortX || IsShort(m_shiftY, m_units)) {
        if (AfxMessageBox(IDS_PANEL_SHORT_SHIFT, MB_ICONQUESTION | MB_YESNO) != IDYES) {
            GotoEditCtrl(shortX ? IDC_PANEL_SHIFT_X : IDC_PANEL_SHIFT_Y);
            return;
        }
    }
    EndDialog(IDOK);
}

}  // namespace tebo
