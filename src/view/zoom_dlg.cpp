/*
 * Offers the zoom table in a combo box, preselects the caller's zoom and on OK writes the entry
 * back through the caller's pointer. List lines and search text come from the same formatter,
 * blanks included, so the current zoom can be found by its text; reading an entry strips those
 * blanks again.
 */
#include "view/zoom_dlg.h"

#include <algorithm>

#include "platform/format.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"
#include "view/view_mapping.h"

namespace tebo {

namespace {
// The list shows the selection as its third line.
constexpr int kLinesAboveSelection = 2;
// The first visible line when the zoom is not in the list.
constexpr int kTopWithoutSelection = 10;
}  // namespace

std::string ZoomItemText(int zoom) {
    if (zoom < 10) return Format("        %d", zoom);
    if (zoom < 100) return Format("      %d", zoom);
    if (zoom < 1000) return Format("    %d", zoom);
    return Format(" %d %03d", zoom / 1000, zoom % 1000);
}

int ZoomFromEntry(const std::string& text) {
    std::string digits;
    // The inner blank of " 1 500" has to go too, or reading would stop at it and give 1.
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                 [](char c) { return c != ' '; });
    return std::clamp(ParseAtoi(digits), ZOOM_MIN, ZOOM_MAX);
}

CZoomDlg::CZoomDlg(int* pZoom) : CDialog(IDD_ZOOM), m_pZoom(pZoom) {}

bool CZoomDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    IDialogWindow* w = Window();
    if (!w) return true;
    w->ResetContent(IDC_ZOOM_COMBO);
    for (int z : kZoomTable) w->AddString(IDC_ZOOM_COMBO, ZoomItemText(z));
    const std::string text = ZoomItemText(m_pZoom ? *m_pZoom : 100);
    const int found = w->FindString(IDC_ZOOM_COMBO, -1, text);
    if (found >= 0) {
        w->SetCurSel(IDC_ZOOM_COMBO, found);
        w->SetTopIndex(IDC_ZOOM_COMBO,
                       std::max(found, kLinesAboveSelection) - kLinesAboveSelection);
    } else {
        w->SetItemText(IDC_ZOOM_COMBO, text);
        w->SetTopIndex(IDC_ZOOM_COMBO, kTopWithoutSelection);
    }
    return true;
}

void CZoomDlg::OnOK() {
    const int zoom = ZoomFromEntry(GetDlgItemText(IDC_ZOOM_COMBO));
    if (m_pZoom) *m_pZoom = zoom;
    EndDialog(IDOK);
}

}  // namespace tebo
