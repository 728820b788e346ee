/*
 * Lets the user pick a hole set from a list and change its visibility or colour while the dialog
 * is open. The list is filled in board order, so a line number doubles as the set's index, and
 * SetAt turns the selection back into the set. ShowSet loads the members m_show and m_extent from
 * a set, and UpdateData(false) then moves them to the controls. Handlers for the buttons write to
 * the board's own sets first and invalidate the view's window afterwards.
 */
#include "view/hole_set_dlg.h"

#include "model/drill_set.h"
#include "model/pcb.h"
#include "model/settings.h"
#include "operations/width_rule.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/view.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "view/color_picker.h"
#include "view/hole_set_line.h"

namespace tebo {

namespace {

// Must stay in the order of m_extent: both minima first, then both maxima. The information dialog
// pairs its fields the other way, by axis.
constexpr std::array<int, 4> kExtentFields = {IDC_SETS_MIN_X, IDC_SETS_MIN_Y, IDC_SETS_MAX_X,
                                              IDC_SETS_MAX_Y};

std::string ExtentText(std::int32_t v) {
    return Format("%*ld", FieldWidth(10, v), static_cast<long>(v));
}

}  // namespace

CHoleSetDlg::CHoleSetDlg(CPcb* pcb, const CDrillSet* drills, CView* view)
    : CDialog(IDD_HOLE_SETS), m_pPcb(pcb), m_pDrills(drills), m_pView(view) {}

CHoleSet* CHoleSetDlg::SetAt(int line) const {
    if (m_pPcb->IsEmpty()) return nullptr;
    const auto last = static_cast<int>(m_pPcb->GetCount()) - 1;
    const int i = line < 0 ? 0 : (line > last ? last : line);
    return m_pPcb->FindIndex(static_cast<std::size_t>(i));
}

CHoleSet* CHoleSetDlg::SelectedSet() const {
    const IDialogWindow* w = Window();
    return SetAt(w ? w->GetCurSel(IDC_SETS_LIST) : 0);
}

bool CHoleSetDlg::OnInitDialog() {
    IDialogWindow* w = Window();
    if (w) {
        w->ResetContent(IDC_SETS_LIST);
        for (const CHoleSet* s : *m_pPcb) {
            // Without a drill table, or for a tool the table lacks, d is -1 and the line shows
            // "?".
            const int d = m_pDrills ? m_pDrills->FindDiameter(s->m_tool) : -1;
            w->AddString(IDC_SETS_LIST,
                         HoleSetLine(s->m_tool, d, static_cast<long long>(s->GetCount())));
        }
    }
    // Colours are set per line, so this has to follow the AddString calls above.
    ShowLineColors();
    ShowSet(0);
    if (w) w->SetCurSel(IDC_SETS_LIST, 0);
    UpdateData(false);
    return true;
}

void CHoleSetDlg::ShowSet(int line) {
    const CHoleSet* s = SetAt(line);
    if (!s) return;
    if (IDialogWindow* w = Window()) w->SetCaption(Format(" Sada děr - T%d", s->m_tool));
    m_show = s->m_visible != 0 ? 1 : 0;
    // An empty set shows four zeros in place of its stored bounds.
    const bool holes = !s->IsEmpty();
    const std::array<std::int32_t, 4> v = {holes ? s->m_minX : 0, holes ? s->m_minY : 0,
                                           holes ? s->m_maxX : 0, holes ? s->m_maxY : 0};
    for (std::size_t k = 0; k < v.size(); ++k) m_extent[k] = ExtentText(v[k]);
}

void CHoleSetDlg::OnCommand(int id, int code) {
    if (id == IDC_SETS_LIST && code == LBN_SELCHANGE) {
        const IDialogWindow* w = Window();
        ShowSet(w ? w->GetCurSel(IDC_SETS_LIST) : 0);
        UpdateData(false);
        return;
    }
    if (code == BN_CLICKED) {
        switch (id) {
            case IDC_SETS_SHOW:
                return OnShowClicked();
            case IDC_SETS_SHOW_ALL:
                return ShowAll(true);
            case IDC_SETS_HIDE_ALL:
                return ShowAll(false);
            case IDC_SETS_COLOR:
                return OnColor();
            case IDC_SETS_STANDARD:
                return OnStandardColors();
            default:
                break;
        }
    }
    CDialog::OnCommand(id, code);
}

void CHoleSetDlg::OnShowClicked() {
    CHoleSet* s = SelectedSet();
    // UpdateData(true) brings the check box into m_show. It has to run before the assignment
    // below, otherwise the set would get the value from before the click.
    if (!s || !UpdateData(true)) return;
    s->m_visible = m_show;
    Repaint();
}

void CHoleSetDlg::ShowAll(bool show) {
    if (show)
        m_pPcb->ShowAllSets();
    else
        m_pPcb->HideAllSets();
    Repaint();
    m_show = show ? 1 : 0;
    UpdateData(false);
}

void CHoleSetDlg::OnColor() {
    CHoleSet* s = SelectedSet();
    if (!s) return;
    CColorPicker picker(s->m_color, this);
    // Cancelling, or confirming the colour the set already has, ends here without a repaint.
    if (picker.DoModal() != IDOK || picker.GetColor() == s->m_color) return;
    s->SetColor(picker.GetColor());
    ShowLineColors();
    Repaint();
}

void CHoleSetDlg::OnStandardColors() {
    m_pPcb->ApplyDrillTable(m_pDrills, AppSettings());
    ShowLineColors();
    Repaint();
}

void CHoleSetDlg::ShowLineColors() {
    IDialogWindow* w = Window();
    // With m_multiColor off the lines get no colours of their own, though the sets still take the
    // new ones.
    if (!w || !AppSettings().m_multiColor) return;
    int line = 0;
    for (const CHoleSet* s : *m_pPcb) w->SetLineColor(IDC_SETS_LIST, line++, s->m_color);
}

void CHoleSetDlg::Repaint() {
    if (m_pView && m_pView->Window()) m_pView->Window()->Invalidate();
}

void CHoleSetDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, IDC_SETS_SHOW, m_show);
    for (std::size_t k = 0; k < kExtentFields.size(); ++k)
        DDX_Text(pDX, kExtentFields[k], m_extent[k]);
}

}  // namespace tebo
