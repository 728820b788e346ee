#include "view/hole_dlg.h"

#include "model/drill_set.h"
#include "model/pcb.h"
#include "platform/format.h"
#include "resources/resource_ids.h"
#include "view/hole_set_line.h"

namespace tebo {

CHoleDlg::CHoleDlg(const CPcb* pcb, const CDrillSet* drills, const CHoleSet* set, const CHole* hole)
    : CDialog(IDD_HOLE),
      m_x(hole->m_x),
      m_y(hole->m_y),
      m_selected(hole->IsSelected() ? 1 : 0),
      m_pPcb(pcb),
      m_pDrills(drills),
      m_pSet(set) {}

bool CHoleDlg::OnInitDialog() {
    int lines = 0;
    if (IDialogWindow* w = Window()) {
        w->ResetContent(IDC_HOLE_SET_LIST);
        for (const CHoleSet* s : *m_pPcb) {
            if (s == m_pSet) m_setIndex = lines;
            const int d = m_pDrills ? m_pDrills->FindDiameter(s->m_tool) : -1;
            w->AddString(IDC_HOLE_SET_LIST,
                         HoleSetLine(s->m_tool, d, static_cast<long long>(s->GetCount())));
            ++lines;
        }
    }
    if (m_setIndex < 0 || m_setIndex >= lines) m_setIndex = 0;
    // A negative coordinate keeps its sign before the zeros: -120 is "-0120".
    m_xText = Format("%05d", m_x);
    m_yText = Format("%05d", m_y);
    UpdateData(false);
    return true;
}

void CHoleDlg::DoDataExchange(CDataExchange* pDX) {
    // A hole to be removed needs nothing else: a coordinate that cannot be read does not
    // stand in the way.
    DDX_Check(pDX, IDC_HOLE_DELETE, m_delete);
    if (pDX->m_bSaveAndValidate && m_delete) return;
    DDX_TextAtoi(pDX, IDC_HOLE_X, m_xText, m_x);
    DDX_TextAtoi(pDX, IDC_HOLE_Y, m_yText, m_y);
    DDX_LBIndex(pDX, IDC_HOLE_SET_LIST, m_setIndex);
    DDX_Check(pDX, IDC_HOLE_SELECTED, m_selected);
}

}  // namespace tebo
