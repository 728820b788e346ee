/*
 * Gathers the board's figures into strings and shows them in the chosen units. FillList walks the
 * sets once to build the list, the total and the histogram, while the other Show methods fill the
 * path and the two groups of extents. Nothing reaches the controls until UpdateData(false) runs
 * DoDataExchange, so the handlers fill the strings first. A change of units formats the lot again
 * from the board, not from the text on screen.
 */
#include "view/info_dlg.h"

#include <cstdint>

#include "model/drill_set.h"
#include "model/pcb.h"
#include "operations/path_length_text.h"
#include "operations/width_rule.h"
#include "platform/format.h"
#include "resources/resource_ids.h"
#include "view/hole_set_line.h"

namespace tebo {

namespace {

// Two factors because coordinates are in mils and drill diameters in tenths of a mil.
constexpr double kMillimetresPerMil = 0.0254;
constexpr double kMillimetresPerTenthMil = 0.00254;

// The histogram fields, in the order of InfoClass.
constexpr std::array<int, INFO_CLASS_COUNT> kClassFields = {
    IDC_INFO_CLASS_UNKNOWN, IDC_INFO_CLASS_BELOW_06, IDC_INFO_CLASS_BELOW_07,
    IDC_INFO_CLASS_UP_TO_64, IDC_INFO_CLASS_ABOVE_64};
// Ordered by axis, min X, max X, min Y, max Y, as m_board is filled in ShowBoardExtents. The
// tool's fields below follow the same order for m_tool.
constexpr std::array<int, 4> kBoardFields = {IDC_INFO_BOARD_MIN_X, IDC_INFO_BOARD_MAX_X,
                                             IDC_INFO_BOARD_MIN_Y, IDC_INFO_BOARD_MAX_Y};
constexpr std::array<int, 4> kToolFields = {IDC_INFO_TOOL_MIN_X, IDC_INFO_TOOL_MAX_X,
                                            IDC_INFO_TOOL_MIN_Y, IDC_INFO_TOOL_MAX_Y};

std::string DiameterText(int diameter, bool imperial) {
    if (diameter == -1) return ListField("?", FieldWidth(9, -1));
    if (imperial) {
        // Rounds to the nearest mil: 394 gives 39.9 and is cut to 39, 395 gives 40.0 and stays 40.
        const int mils = static_cast<int>(diameter / 10.0 + 0.5);
        return ListField(Format("%d", mils), FieldWidth(9, mils));
    }
    const double mm = diameter * kMillimetresPerTenthMil;
    // The field width is worked out from the whole millimetres, the text from the full value: 394
    // is 1.00076 mm, so the text is "1.00" and the width is that for 1.
    return ListField(Format("%.2f", mm), FieldWidth(9, static_cast<long long>(mm)));
}

}  // namespace

InfoClass InfoClassOf(int diameter) {
    // Has to come first, since -1 would also pass the test below. The limits belong to the class
    // above them: 230 falls in INFO_CLASS_BELOW_07 and 2540 in INFO_CLASS_ABOVE_64.
    if (diameter == -1) return INFO_CLASS_UNKNOWN;
    if (diameter < 230) return INFO_CLASS_BELOW_06;
    if (diameter < 270) return INFO_CLASS_BELOW_07;
    if (diameter < 2540) return INFO_CLASS_UP_TO_64;
    return INFO_CLASS_ABOVE_64;
}

std::string InfoSetLine(int tool, int diameter, long long holes, bool imperial) {
    return SetListLine(tool, DiameterText(diameter, imperial), '\t', 10, holes);
}

std::string InfoCoordText(int mils, bool imperial) {
    if (imperial) return Format("%ld", static_cast<long>(mils));
    // The cast drops the fraction toward zero: 1000 mils are 25.4 mm and show as 25, and -1000
    // shows as -25.
    return Format("%ld", static_cast<long>(mils * kMillimetresPerMil));
}

CInfoDlg::CInfoDlg(const CPcb* pcb, const CDrillSet* drills, const std::string& title)
    : CDialog(IDD_INFORMATION), m_pPcb(pcb), m_pDrills(drills), m_title(title) {}

bool CInfoDlg::OnInitDialog() {
    if (IDialogWindow* w = Window()) w->SetCaption("Informace - " + m_title);
    m_toolCount = Format("%d", static_cast<int>(m_pPcb->GetCount()));
    FillList();
    ShowPath();
    ShowBoardExtents();
    ShowToolExtents(0);
    if (IDialogWindow* w = Window()) w->SetCurSel(IDC_INFO_LIST, 0);
    UpdateData(false);
    return true;
}

// Works without a window too: the list is skipped, but the total and the class counts are still
// made.
void CInfoDlg::FillList() {
    IDialogWindow* w = Window();
    if (w) w->ResetContent(IDC_INFO_LIST);
    long long total = 0;
    std::array<long long, INFO_CLASS_COUNT> counts{};
    for (const CHoleSet* s : *m_pPcb) {
        const auto n = static_cast<long long>(s->GetCount());
        const int d = m_pDrills ? m_pDrills->FindDiameter(s->m_tool) : -1;
        // InfoClassOf returns a value below INFO_CLASS_COUNT for every diameter, so it can index
        // the array directly. Holes are counted here, not sets: a set of 40 holes adds 40 to its
        // class.
        counts[InfoClassOf(d)] += n;
        if (w) w->AddString(IDC_INFO_LIST, InfoSetLine(s->m_tool, d, n, Imperial()));
        total += n;
    }
    m_holeCount = Format("%lld", total);
    for (int c = 0; c < INFO_CLASS_COUNT; ++c) m_classes[c] = Format("%lld", counts[c]);
}

void CInfoDlg::ShowPath() {
    m_path = PathLengthText(m_pPcb->PathLength(), Imperial());
}

void CInfoDlg::ShowBoardExtents() {
    if (m_pPcb->IsEmpty()) return;
    const CPcb& p = *m_pPcb;
    m_board = {InfoCoordText(p.m_minX, Imperial()), InfoCoordText(p.m_maxX, Imperial()),
               InfoCoordText(p.m_minY, Imperial()), InfoCoordText(p.m_maxY, Imperial())};
}

void CInfoDlg::ShowToolExtents(int index) {
    if (m_pPcb->IsEmpty()) return;
    const auto last = static_cast<int>(m_pPcb->GetCount()) - 1;
    // A list with no selection gives a negative index, which falls back to the first set; one past
    // the end falls back to the last.
    const int i = index < 0 ? 0 : (index > last ? last : index);
    const CHoleSet* s = m_pPcb->FindIndex(static_cast<std::size_t>(i));
    m_toolGroup = Format("Vrták - T%d", s->m_tool);
    // A set without holes has no extents: its fields are emptied, not left to the last set.
    if (s->IsEmpty()) {
        m_tool = {};
        return;
    }
    m_tool = {InfoCoordText(s->m_minX, Imperial()), InfoCoordText(s->m_maxX, Imperial()),
              InfoCoordText(s->m_minY, Imperial()), InfoCoordText(s->m_maxY, Imperial())};
}

void CInfoDlg::SwitchUnits(int imperial) {
    // Clicking the button of the units already shown changes nothing, so the list is not rebuilt.
    if (m_imperial == imperial) return;
    IDialogWindow* w = Window();
    // The selection is read before FillList, which empties the list, and is put back afterwards.
    int i = w ? w->GetCurSel(IDC_INFO_LIST) : 0;
    if (i < 0) i = 0;
    // Set before the calls below, because they choose their format through Imperial().
    m_imperial = imperial;
    FillList();
    if (w) w->SetCurSel(IDC_INFO_LIST, i);
    ShowPath();
    ShowBoardExtents();
    ShowToolExtents(i);
    UpdateData(false);
}

void CInfoDlg::OnCommand(int id, int code) {
    if (id == IDC_INFO_LIST && code == LBN_SELCHANGE) {
        const IDialogWindow* w = Window();
        ShowToolExtents(w ? w->GetCurSel(IDC_INFO_LIST) : 0);
        UpdateData(false);
        return;
    }
    if (id == IDC_INFO_METRIC && code == BN_CLICKED) return SwitchUnits(0);
    if (id == IDC_INFO_IMPERIAL && code == BN_CLICKED) return SwitchUnits(1);
    CDialog::OnCommand(id, code);
}

void CInfoDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_INFO_TOOLS, m_toolCount);
    DDX_Text(pDX, IDC_INFO_HOLES, m_holeCount);
    DDX_Text(pDX, IDC_INFO_PATH, m_path);
    for (int k = 0; k < 4; ++k) DDX_Text(pDX, kBoardFields[k], m_board[k]);
    for (int k = 0; k < 4; ++k) DDX_Text(pDX, kToolFields[k], m_tool[k]);
    DDX_Text(pDX, IDC_INFO_TOOL_GROUP, m_toolGroup);
    for (int c = 0; c < INFO_CLASS_COUNT; ++c) DDX_Text(pDX, kClassFields[c], m_classes[c]);
    // DDX_Radio exchanges the button's position in its group, counted from the metric one, which
    // is why 0 stands for metric and 1 for imperial.
    DDX_Radio(pDX, IDC_INFO_METRIC, m_imperial);
}

}  // namespace tebo
