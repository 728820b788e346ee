/*
 * Asks for the row's start, direction and spacing, and hands them to AddControlHoleRow only on OK.
 */
#include "operations/control_holes_dlg.h"

#include "model/pcb.h"
#include "operations/control_holes.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"

namespace tebo {

CControlHolesDlg::CControlHolesDlg() : CDialog(IDD_CONTROL_HOLES) {}

void CControlHolesDlg::DoDataExchange(CDataExchange* pDX) {
    // The radio group yields a zero-based index, used unchanged as the orientation code, so its
    // buttons must keep that order.
    DDX_Radio(pDX, IDC_ADD_0DEG, m_orientation);
    DDX_Text(pDX, IDC_ADD_Y, m_y);
    DDX_Text(pDX, IDC_ADD_X, m_x);
    DDX_Text(pDX, IDC_ADD_DISTANCE, m_distance);
}

void AddControlHoles(CPcb& pcb) {
    CControlHolesDlg dlg;
    if (dlg.DoModal() != IDOK) return;
    AddControlHoleRow(pcb, dlg.m_x, dlg.m_y, dlg.m_orientation, dlg.m_distance);
}

}  // namespace tebo
