/*
 * Builds the template of a progress window with lengths before and after, one row for the whole
 * board and one for a single set, above a bar and a Stop button.
 */
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace tebo {

using K = CtrlKind;

// The progress display of the drilling-path optimisation.
const std::vector<CDialogTemplate>& PathDialogTemplates() {
    // Headings and values share the same x, width and SS_RIGHT, so the numbers end under their
    // headings, at 170 and 216. Stop has its own id, so pressing it sends neither the OK nor the
    // Cancel command.
    static const std::vector<CDialogTemplate> kTemplates = {
        {IDD_PATH_PROGRESS,
         " Optimalizace dráhy",
         226,
         100,
         {
             {K::Static, IDC_STATIC, "Délka dráhy v palcích", 10, 8, 120, 8},
             {K::Static, IDC_STATIC, "před", 134, 8, 36, 8, SS_RIGHT},
             {K::Static, IDC_STATIC, "po", 176, 8, 40, 8, SS_RIGHT},
             {K::Static, IDC_STATIC, "Celá deska", 10, 22, 120, 8},
             {K::Static, IDC_PATH_TOTAL_BEFORE, "", 134, 22, 36, 8, SS_RIGHT},
             {K::Static, IDC_PATH_TOTAL_AFTER, "", 176, 22, 40, 8, SS_RIGHT},
             {K::Static, IDC_PATH_SET_LABEL, "Sada Txyz", 10, 36, 120, 8},
             {K::Static, IDC_PATH_SET_BEFORE, "", 134, 36, 36, 8, SS_RIGHT},
             {K::Static, IDC_PATH_SET_AFTER, "", 176, 36, 40, 8, SS_RIGHT},
             {K::Progress, IDC_PATH_BAR, "", 10, 54, 206, 10},
             {K::PushButton, IDC_PATH_STOP, "Stop", 93, 74, 40, 14},
         }},
    };
    return kTemplates;
}

}  // namespace tebo
