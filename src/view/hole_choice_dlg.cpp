/*
 * Lets the operator pick one of several holes from a list and hands the choice back through two
 * pointers of the caller. OnInitDialog adds one line per pick, and TakeHighlighted uses the
 * highlighted line's number as the index into the same vector. That vector must therefore stay
 * alive and unchanged while the dialog is open.
 */
#include "view/hole_choice_dlg.h"

#include "model/drill_set.h"
#include "model/hole_set.h"
#include "operations/width_rule.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"

namespace tebo {

std::string HoleChoiceLine(std::int32_t x, std::int32_t y, int tool, int diameter) {
    // -1 is tested before dividing, since -1 / 10 is 0 and a missing tool would read as 0 mils.
    // The division drops the tenths: 355 becomes 35.
    const int mils = diameter == -1 ? -1 : diameter / 10;
    const std::string text = diameter == -1 ? std::string("?") : Format("%d", mils);
    // A long tool number can take the whole field: the text then follows it after one blank.
    return Format("X%05d Y%05d  T%d", x, y, tool) +
           ListField(text, FieldWidth(7, mils) + 2 * FieldWidth(4, tool));
}

CHoleChoiceDlg::CHoleChoiceDlg(const std::vector<HolePick>* picks, CHoleSet** set, CHole** hole,
                               const CDrillSet* drills)
    : CDialog(IDD_HOLE_CHOICE), m_pPicks(picks), m_ppSet(set), m_ppHole(hole), m_pDrills(drills) {}

bool CHoleChoiceDlg::OnInitDialog() {
    IDialogWindow* w = Window();
    if (!w) return true;
    w->ResetContent(IDC_HOLE_SET_LIST);
    for (const HolePick& pick : *m_pPicks) {
        const int tool = pick.m_pSet->m_tool;
        // Without a drill table each diameter is -1, shown as a question mark.
        const int d = m_pDrills ? m_pDrills->FindDiameter(tool) : -1;
        w->AddString(IDC_HOLE_SET_LIST,
                     HoleChoiceLine(pick.m_pHole->m_x, pick.m_pHole->m_y, tool, d));
    }
    w->SetCurSel(IDC_HOLE_SET_LIST, 0);
    return true;
}

void CHoleChoiceDlg::OnCommand(int id, int code) {
    if (id == IDC_HOLE_SET_LIST && code == LBN_DBLCLK) return TakeHighlighted();
    CDialog::OnCommand(id, code);
}

// Replaces the base handling so that OK cannot close the dialog before the caller's pointers are
// set.
void CHoleChoiceDlg::OnOK() {
    TakeHighlighted();
}

void CHoleChoiceDlg::TakeHighlighted() {
    const IDialogWindow* w = Window();
    // A missing window counts as no highlighted line.
    const int i = w ? w->GetCurSel(IDC_HOLE_SET_LIST) : -1;
    if (i < 0 || i >= static_cast<int>(m_pPicks->size())) return;
    *m_ppSet = (*m_pPicks)[static_cast<std::size_t>(i)].m_pSet;
    *m_ppHole = (*m_pPicks)[static_cast<std::size_t>(i)].m_pHole;
    EndDialog(IDOK);
}

}  // namespace tebo
