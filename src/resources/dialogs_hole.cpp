#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace tebo {

using K = CtrlKind;

// The dialogs of a double-click on the board: the parameters of one hole, and the choice
// among several holes under the pointer.
const std::vector<CDialogTemplate>& HoleDialogTemplates() {
    static const std::vector<CDialogTemplate> kTemplates = {
        {IDD_HOLE,
         " Parametry díry",
         200,
         116,
         {
             {K::Static, IDC_STATIC, "Vrták", 10, 8, 30, 8},
             {K::Static, IDC_STATIC, "Průměr", 44, 8, 32, 8},
             {K::Static, IDC_STATIC, "Počet", 84, 8, 30, 8},
             {K::ListBox, IDC_HOLE_SET_LIST, "", 7, 18, 116, 91, LBS_USETABSTOPS},
             {K::Static, IDC_STATIC, "X", 131, 20, 10, 8},
             {K::Edit, IDC_HOLE_X, "", 143, 18, 50, 12, ES_NUMBER},
             {K::Static, IDC_STATIC, "Y", 131, 36, 10, 8},
             {K::Edit, IDC_HOLE_Y, "", 143, 34, 50, 12, ES_NUMBER},
             {K::CheckBox, IDC_HOLE_SELECTED, "Výběr", 131, 52, 62, 10},
             {K::CheckBox, IDC_HOLE_DELETE, "Odstranit", 131, 65, 62, 10},
             {K::DefPushButton, IDOK_ID, "OK", 143, 78, 50, 14, WS_GROUP},
             {K::PushButton, IDCANCEL_ID, "Cancel", 143, 95, 50, 14},
         }},
        // Only a double-click on a line (or Enter) takes a hole; Escape takes none.
        {IDD_HOLE_CHOICE,
         " Výběr díry",
         150,
         80,
         {
             {K::ListBox, IDC_HOLE_SET_LIST, "", 7, 7, 136, 66, LBS_USETABSTOPS},
         }},
    };
    return kTemplates;
}

}  // namespace tebo
