/*
 * OK reads the fields through DoDataExchange, converts a metric shift and closes; a failed read or
 * conversion leaves the dialog open.
 */
#include "operations/shift_dlg.h"

#include "operations/transforms.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"

namespace tebo {

CShiftDlg::CShiftDlg(std::int32_t shiftX, std::int32_t shiftY)
    : CDialog(IDD_SHIFT), m_shiftX(shiftX), m_shiftY(shiftY) {}

void CShiftDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, IDC_SHIFT_MILS, m_units);
    DDX_Text(pDX, IDC_SHIFT_X, m_shiftX);
    DDX_Text(pDX, IDC_SHIFT_Y, m_shiftY);
}

void CShiftDlg::OnOK() {
    if (!UpdateData(true)) return;
    if (m_units == 1) {
        std::int32_t x = 0, y = 0;
        // Both results go to locals first, so a refusal keeps the entered values and unit; 254
        // gives 99.9998 + 0.49, truncated to 100.
        if (!HundredthsMmToMils(m_shiftX, x) || !HundredthsMmToMils(m_shiftY, y)) {
            ReportCoordinatesOutOfRange();
            return;
        }
        m_shiftX = x;
        m_shiftY = y;
        m_units = 0;
        UpdateData(false);  // the operator sees the mils that are applied
    }
    EndDialog(IDOK);
}

}  // namespace tebo
