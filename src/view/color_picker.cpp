/*
 * Works out the sixteen palette colours and runs the modal dialog that picks one. A press on a
 * palette field stores its colour in a static shared by all palette fields; OnCommand then copies
 * it to m_color and the preview. CColorSwatch opens the picker on a double-click and keeps its old
 * colour unless the dialog ends with IDOK.
 */
#include "view/color_picker.h"

#include "platform/message_box.h"
#include "resources/resource_ids.h"

namespace tebo {

namespace {

struct PaletteRow {
    int grey, high, low;
};
constexpr std::array<PaletteRow, 4> kRows = {
    {{0, 255, 0}, {128, 0, 255}, {192, 128, 0}, {255, 0, 128}}};

}  // namespace

COLORREF PaletteColor(int row, int column) {
    // row is not checked and must be 0 to 3, while a column outside 0 to 2 gives the last form.
    // Row 2, column 1 is RGB(128, 0, 0).
    const PaletteRow& p = kRows[static_cast<std::size_t>(row)];
    switch (column) {
        case 0:
            return RGB(p.grey, p.grey, p.grey);
        case 1:
            return RGB(p.high, p.low, p.low);
        case 2:
            return RGB(p.low, p.high, p.low);
        default:
            return RGB(p.low, p.low, p.high);
    }
}

bool CSwatch::Create(CDialog* parent, int id) {
    if (!SubclassDlgItem(id, parent)) return false;
    SetColor(m_color);
    return true;
}

void CSwatch::SetColor(COLORREF color) {
    m_color = color;
    if (IDialogWindow* w = ParentWindow()) w->SetItemColor(GetDlgCtrlID(), color);
}

void CPaletteSwatch::OnLButtonDown() {
    s_lastPicked = GetColor();
}

CColorPicker::CColorPicker(COLORREF color, CDialog* parent)
    : CDialog(IDD_COLOR_PICKER, parent),
      m_color(color),
      m_preview(std::make_unique<CPaletteSwatch>(color)) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m_palette[static_cast<std::size_t>(4 * r + c)] =
                std::make_unique<CPaletteSwatch>(PaletteColor(r, c));
}

bool CColorPicker::OnInitDialog() {
    CDialog::OnInitDialog();
    // Field i takes the id IDC_COLOR_PALETTE + i, so the sixteen ids must be consecutive and run
    // row by row.
    for (std::size_t i = 0; i < m_palette.size(); ++i)
        m_palette[i]->Create(this, IDC_COLOR_PALETTE + static_cast<int>(i));
    m_preview->Create(this, IDC_COLOR_PREVIEW);
    return true;
}

void CColorPicker::OnCommand(int id, int code) {
    if (code == STN_CLICKED && id >= IDC_COLOR_PALETTE &&
        id < IDC_COLOR_PALETTE + static_cast<int>(m_palette.size())) {
        // The id only tells that a palette field was clicked; the colour comes from the static, so
        // OnLButtonDown must have run before this notice.
        m_color = CPaletteSwatch::LastPicked();
        m_preview->SetColor(m_color);
        return;
    }
    CDialog::OnCommand(id, code);
}

void CColorSwatch::OnLButtonDblClk() {
    CColorPicker picker(GetColor(), GetParent());
    if (picker.DoModal() == IDOK) SetColor(picker.GetColor());
}

}  // namespace tebo
