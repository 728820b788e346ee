#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace tebo {

using K = CtrlKind;

namespace {

// The colour picker's fields sit where a dialog in its 8-point font at 96 pixels per inch
// puts its 20-pixel squares, 4 pixels apart: the palette in 4 rows of 4 from 30,20, the
// preview at 150,20, 58 by 20 pixels (a dialog unit is 1.5 pixels across, 1.625 down).
CDialogTemplate ColorPickerTemplate() {
    CDialogTemplate t{IDD_COLOR_PICKER, " Barva", 157, 81, {}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            t.controls.push_back({K::Custom, IDC_COLOR_PALETTE + 4 * r + c, "", 20 + 16 * c,
                                  12 + 15 * r, 13, 12, SS_SUNKEN});
    t.controls.push_back({K::Custom, IDC_COLOR_PREVIEW, "", 100, 12, 40, 12, SS_SUNKEN});
    t.controls.push_back({K::DefPushButton, IDOK_ID, "OK", 100, 35, 40, 14});
    t.controls.push_back({K::PushButton, IDCANCEL_ID, "Cancel", 100, 55, 40, 14});
    return t;
}

}  // namespace

const std::vector<CDialogTemplate>& ColorDialogTemplates() {
    static const std::vector<CDialogTemplate> kTemplates = {ColorPickerTemplate()};
    return kTemplates;
}

}  // namespace tebo
