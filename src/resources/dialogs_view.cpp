#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace tebo {

using K = CtrlKind;

// The dialogs of the view and the settings.
const std::vector<CDialogTemplate>& ViewDialogTemplates() {
    static const std::vector<CDialogTemplate> kTemplates = {
        {IDD_ZOOM,
         " Zoom",
         112,
         126,
         {
             // The list is always shown under its edit field and keeps the table's order.
             {K::ComboBox, IDC_ZOOM_COMBO, "", 10, 10, 48, 106, CBS_SIMPLE},
             {K::DefPushButton, IDOK_ID, "OK", 66, 10, 36, 14},
             {K::PushButton, IDCANCEL_ID, "Cancel", 66, 28, 36, 14},
         }},
    };
    return kTemplates;
}

}  // namespace tebo
