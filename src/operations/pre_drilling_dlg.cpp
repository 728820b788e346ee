/*
 * Runs the dialog in which the operator picks the large tools and the pilot tool, then applies the
 * choice to the board. The list controls themselves hold the chosen lines while it is open; OnOK
 * reads them back and gathers the hole copies into m_pCollection. The board stays unchanged until
 * AddPreDrilling sees IDOK and appends that collection.
 */
#include "operations/pre_drilling_dlg.h"

#include <vector>

#include "model/pcb.h"
#include "operations/pre_drilling.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"

namespace tebo {

namespace {

std::vector<std::string> Lines(const IDialogWindow& w, int id) {
    std::vector<std::string> lines;
    for (int i = 0, n = w.GetCount(id); i < n; ++i) lines.push_back(w.GetLBText(id, i));
    return lines;
}

// Fills a list with lines, in order, and selects the first.
void ShowLines(IDialogWindow& w, int id, const std::vector<std::string>& lines) {
    w.ResetContent(id);
    for (const std::string& line : lines) w.AddString(id, line);
    w.SetCurSel(id, 0);
}

}  // namespace

CPreDrillDlg::CPreDrillDlg(const CPcb* pcb, const CDrillSet* drills)
    : CDialog(IDD_PREDRILL), m_pPcb(pcb), m_pDrills(drills) {}

bool CPreDrillDlg::OnInitDialog() {
    const CPreDrillProposal proposal = ProposePreDrilling(*m_pPcb, m_pDrills);
    // Set ahead of the base call, which passes member values to the controls as in MFC; the lists
    // are filled directly afterwards.
    m_preDrillText = proposal.preDrillText;
    CDialog::OnInitDialog();
    ShowLines(*Window(), IDC_PREDRILL_USED, proposal.usedLines);
    ShowLines(*Window(), IDC_PREDRILL_LIST, proposal.largeLines);
    return true;
}

void CPreDrillDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_PREDRILL_TOOL, m_preDrillText);
}

void CPreDrillDlg::OnCommand(int id, int code) {
    if (code == BN_CLICKED) {
        switch (id) {
            case IDC_PREDRILL_CHOOSE:
                OnChoosePreDrill();
                return;
            case IDC_PREDRILL_ADD:
                OnAdd();
                return;
            case IDC_PREDRILL_REMOVE:
                OnRemove();
                return;
            default:
                break;
        }
    }
    CDialog::OnCommand(id, code);
}

void CPreDrillDlg::OnChoosePreDrill() {
    IDialogWindow* w = Window();
    const int sel = w->GetCurSel(IDC_PREDRILL_USED);
    if (sel < 0) return;
    // Both the member and the control are updated, because OnOK's UpdateData(true) reads the
    // control back into the member.
    m_preDrillText = PreDrillText(w->GetLBText(IDC_PREDRILL_USED, sel));
    w->SetItemText(IDC_PREDRILL_TOOL, m_preDrillText);
}

void CPreDrillDlg::OnAdd() {
    IDialogWindow* w = Window();
    const int sel = w->GetCurSel(IDC_PREDRILL_USED);
    if (sel < 0) return;
    const std::string line = w->GetLBText(IDC_PREDRILL_USED, sel);
    // The search starts at the top (-1) and compares whole lines; a line already listed is
    // selected instead of being added twice.
    const int listed = w->FindStringExact(IDC_PREDRILL_LIST, -1, line);
    if (listed >= 0)
        w->SetCurSel(IDC_PREDRILL_LIST, listed);
    else
        w->AddString(IDC_PREDRILL_LIST, line);
}

void CPreDrillDlg::OnRemove() {
    IDialogWindow* w = Window();
    const int sel = w->GetCurSel(IDC_PREDRILL_LIST);
    if (sel < 0) return;
    // The list is unsorted: written again without the line, it keeps its order, and no line
    // is selected afterwards, as after deleting the selected line of a list box.
    std::vector<std::string> lines = Lines(*w, IDC_PREDRILL_LIST);
    // Lines reads from index 0, so sel means the same entry in the vector: removing 1 from A, B, C
    // leaves A, C.
    lines.erase(lines.begin() + sel);
    w->ResetContent(IDC_PREDRILL_LIST);
    for (const std::string& line : lines) w->AddString(IDC_PREDRILL_LIST, line);
}

void CPreDrillDlg::OnOK() {
    // A new collection for each attempt: if UpdateData fails the dialog stays open, and a second
    // OK must not add to the holes of the first.
    m_pCollection = std::make_unique<CHoleSet>();
    CollectPreDrillHoles(*m_pPcb, Lines(*Window(), IDC_PREDRILL_LIST), *m_pCollection);
    if (!UpdateData(true)) return;
    EndDialog(IDOK);
}

void AddPreDrilling(CPcb& pcb, const CDrillSet* drills) {
    CPreDrillDlg dlg(&pcb, drills);
    // Cancelling has to return here, as m_pCollection is created in OnOK. The result of the append
    // needs no check, since a failure has already shown its message and left the board as it was.
    if (dlg.DoModal() != IDOK) return;
    AppendPreDrilling(pcb, dlg.m_preDrillText, *dlg.m_pCollection);
}

}  // namespace tebo
