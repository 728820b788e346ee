/*
 * Lays out two dialogs as data, one shown while the path is optimised and one with the results.
 * Both compare lengths in "před" and "po" columns, whose blank fields have their own ids so that
 * they can be filled at run time. The progress dialog has a Stop button but neither IDOK_ID nor
 * IDCANCEL_ID, while the summary closes with IDOK_ID alone.
 */
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace tebo {

using K = CtrlKind;

// The progress display of the drilling-path optimisation and the summary after it.
const std::vector<CDialogTemplate>& PathDialogTemplates() {
    // Right-aligned columns depend on equal edges: in the progress dialog "po" ends at 176 + 40 =
    // 216, just where the bar ends (10 + 206), so move a heading and its values together. In the
    // summary the headings over the list start 32 units apart (10, 42, 74, 106), and the list's
    // tab stops have to agree with them. WS_GROUP on the closing button ends the group of unit
    // buttons.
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
        {IDD_PATH_SUMMARY,
         " Optimalizace dráhy",
         240,
         178,
         {
             {K::Static, IDC_PATH_SUM_NOTE, "", 10, 8, 220, 8},
             {K::Static, IDC_PATH_SUM_UNITS, "Délka dráhy v palcích", 10, 24, 100, 8},
             {K::Static, IDC_STATIC, "před", 124, 24, 30, 8, SS_RIGHT},
             {K::Static, IDC_STATIC, "po", 160, 24, 30, 8, SS_RIGHT},
             {K::Static, IDC_STATIC, "kratší o", 194, 24, 36, 8, SS_RIGHT},
             {K::Static, IDC_STATIC, "Celá deska", 10, 36, 100, 8},
             {K::Static, IDC_PATH_SUM_BEFORE, "", 124, 36, 30, 8, SS_RIGHT},
             {K::Static, IDC_PATH_SUM_AFTER, "", 160, 36, 30, 8, SS_RIGHT},
             {K::Static, IDC_PATH_SUM_SHORTER, "", 194, 36, 36, 8, SS_RIGHT},
             {K::Static, IDC_STATIC, "Vrták", 10, 54, 30, 8},
             {K::Static, IDC_STATIC, "před", 42, 54, 30, 8},
             {K::Static, IDC_STATIC, "po", 74, 54, 30, 8},
             {K::Static, IDC_STATIC, "kratší o", 106, 54, 36, 8},
             {K::ListBox, IDC_PATH_SUM_LIST, "", 7, 64, 156, 106, LBS_USETABSTOPS},
             {K::GroupBox, IDC_PATH_SUM_UNITS_GROUP, "Jednotky", 170, 64, 64, 34},
             {K::RadioButton, IDC_PATH_SUM_METRIC, "&Metrické", 176, 74, 54, 10, WS_GROUP},
             {K::RadioButton, IDC_PATH_SUM_IMPERIAL, "&Imperial", 176, 85, 54, 10},
             {K::DefPushButton, IDOK_ID, "&Zavřít", 180, 156, 50, 14, WS_GROUP},
         }},
    };
    // Both templates live in one list, so a caller picks one by its id.
    return kTemplates;
}

}  // namespace tebo
