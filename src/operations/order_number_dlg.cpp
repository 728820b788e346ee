/*
 * Asks for an order number and where to put it, then has its holes added to the board. The list
 * gets one line per set in board order, and on OK the tool number is read back out of the chosen
 * line's text, so DrillLine and ToolOfLine must agree on the format.
 */
#include "operations/order_number_dlg.h"

#include "model/pcb.h"
#include "operations/order_number.h"
#include "operations/pre_drilling.h"
#include "platform/host.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"

namespace tebo {

COrderNumberDlg::COrderNumberDlg(const CPcb* pcb, const CDrillSet* drills)
    : CDialog(IDD_ORDER_NUMBER), m_pPcb(pcb), m_pDrills(drills) {}

bool COrderNumberDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    IDialogWindow* w = Window();
    // The text field does not scroll: it takes what it can show. A host without a font takes
    // about one capital or digit for every four dialog units of its width inside its frame.
    const CControlTemplate* field = Template().FindControl(IDC_ADD_TEXT);
    // A field 44 units wide would be limited to (44 - 4) / 4 = 10 characters.
    if (field && !w->KeepsTextInWidth(IDC_ADD_TEXT))
        w->LimitText(IDC_ADD_TEXT, (field->cx - 4) / 4);
    w->ResetContent(IDC_ADD_SET_LIST);
    for (const CHoleSet* s : *m_pPcb)
        w->AddString(IDC_ADD_SET_LIST, DrillLine(s->m_tool, m_pDrills));
    w->SetCurSel(IDC_ADD_SET_LIST, 0);
    return true;
}

void COrderNumberDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_ADD_Y, m_y);
    DDX_Text(pDX, IDC_ADD_X, m_x);
    DDX_Radio(pDX, IDC_ADD_0DEG, m_orientation);
    DDX_Text(pDX, IDC_ADD_TEXT, m_text);
}

void COrderNumberDlg::OnOK() {
    if (!UpdateData(true)) return;
    // An empty text or a negative corner closes the dialog as Cancel does, without a message, so
    // the caller adds nothing.
    if (m_text.empty() || m_x < 0 || m_y < 0) {
        EndDialog(IDCANCEL);
        return;
    }
    IDialogWindow* w = Window();
    // A line without a readable tool gives 0, which adds holes only if some set has tool 0.
    m_tool = ToolOfLine(w->GetLBText(IDC_ADD_SET_LIST, w->GetCurSel(IDC_ADD_SET_LIST))).value_or(0);
    for (char c : m_text) {
        if (IsOrderCharacter(c)) continue;
        if (IHost* host = AfxGetHost()) host->MessageBeep();
        AfxMessageBox("Lze zadat pouze znaky P,M,H,F,E,L,O,V,Z, mezery a cisla !", MB_OK);
        // The dialog stays open with the text as typed, so that it can be corrected.
        GotoEditCtrl(IDC_ADD_TEXT);
        return;
    }
    EndDialog(IDOK);
}

void AddOrderNumber(CPcb& pcb, const CDrillSet* drills) {
    COrderNumberDlg dlg(&pcb, drills);
    if (dlg.DoModal() != IDOK) return;
    // The result can be dropped: a refused text has already shown its message.
    AddOrderNumberHoles(pcb, dlg.m_tool, dlg.m_text, dlg.m_x, dlg.m_y, dlg.m_orientation);
}

}  // namespace tebo
