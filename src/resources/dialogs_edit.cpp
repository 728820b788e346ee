/*
 * Builds the templates of the shift and the size correction, two small forms with a field for each
 * axis and the usual OK and Cancel ids. They differ in what can be typed: the shift takes whole
 * numbers in a chosen unit, the correction takes percentages.
 */
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace tebo {

using K = CtrlKind;

// The dialogs of the edit commands.
const std::vector<CDialogTemplate>& EditDialogTemplates() {
    // The shift fields accept typed digits only, so fractions are reached through the unit: 2.54
    // mm is entered as 254 with 0.01 mm chosen. The percent fields lack ES_NUMBER so that a value
    // such as 99.5 can be typed.
    static const std::vector<CDialogTemplate> kTemplates = {
        {IDD_SHIFT,
         " Posuv",
         222,
         78,
         {
             {K::Static, IDC_STATIC, "Posuv ve směru osy X", 10, 12, 90, 8},
             {K::Edit, IDC_SHIFT_X, "", 104, 10, 60, 13, ES_NUMBER | ES_RIGHT},
             {K::Static, IDC_STATIC, "Posuv ve směru osy Y", 10, 31, 90, 8},
             {K::Edit, IDC_SHIFT_Y, "", 104, 29, 60, 13, ES_NUMBER | ES_RIGHT},
             {K::Static, IDC_STATIC, "Jednotky posuvu", 10, 52, 90, 8},
             {K::RadioButton, IDC_SHIFT_MILS, "     miles", 104, 50, 60, 10, WS_GROUP},
             {K::RadioButton, IDC_SHIFT_MM, "0.01 mm", 104, 62, 60, 10},
             {K::DefPushButton, IDOK_ID, "OK", 174, 10, 40, 14, WS_GROUP},
             {K::PushButton, IDCANCEL_ID, "Cancel", 174, 29, 40, 14},
         }},
        {IDD_CORRECT,
         " Korekce rozměrů X a Y",
         212,
         52,
         {
             {K::Static, IDC_STATIC, "Korekce osy  X  [ % ]", 10, 12, 86, 8},
             {K::Edit, IDC_CORRECT_X, "", 100, 10, 56, 13, ES_RIGHT},
             {K::Static, IDC_STATIC, "Korekce osy  Y  [ % ]", 10, 31, 86, 8},
             {K::Edit, IDC_CORRECT_Y, "", 100, 29, 56, 13, ES_RIGHT},
             {K::DefPushButton, IDOK_ID, "OK", 164, 10, 40, 14},
             {K::PushButton, IDCANCEL_ID, "Cancel", 164, 29, 40, 14},
         }},
    };
    return kTemplates;
}

}  // namespace tebo
