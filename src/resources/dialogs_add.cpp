/*
 * Builds a table of three dialogs, each with its id, caption, width and height in dialog units,
 * and a list of controls given as kind, id, text, x, y, width, height and an optional style. The
 * table is made on the first call and the same object is returned from then on, so pointers into
 * it stay good. The first two dialogs use the same ids for position and orientation, which works
 * because a control is looked up within its own dialog.
 */
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace tebo {

using K = CtrlKind;

// The dialogs of the commands that add holes: order number, control holes, pre-drilling.
const std::vector<CDialogTemplate>& AddDialogTemplates() {
    // WS_GROUP starts a group that runs to the next control with that style. The angle buttons
    // need it on 0° and again on a later control, the set list or the distance field; without the
    // second one the group would run on towards the OK button. ES_NUMBER lets only digits be
    // typed, so X and Y take no minus sign or decimal point, while the distance field has no such
    // limit. LBS_SORT orders the set list by its text, so a line's index need not follow the order
    // of adding; the two pre-drilling lists keep that order.
    static const std::vector<CDialogTemplate> kTemplates = {
        {IDD_ORDER_NUMBER,
         " Označení PCB",
         292,
         104,
         {
             {K::Static, IDC_STATIC, "Text", 10, 12, 24, 8},
             {K::Edit, IDC_ADD_TEXT, "", 36, 10, 114, 13, ES_UPPERCASE | ES_NOHSCROLL},
             {K::GroupBox, IDC_STATIC, "Poloha rohu [miles]", 8, 28, 144, 32},
             {K::Static, IDC_STATIC, "X", 16, 42, 8, 8},
             {K::Edit, IDC_ADD_X, "", 26, 40, 48, 13, ES_NUMBER | ES_RIGHT},
             {K::Static, IDC_STATIC, "Y", 84, 42, 8, 8},
             {K::Edit, IDC_ADD_Y, "", 94, 40, 48, 13, ES_NUMBER | ES_RIGHT},
             {K::GroupBox, IDC_STATIC, "Orientace", 8, 64, 144, 30},
             {K::RadioButton, IDC_ADD_0DEG, "     0°", 14, 77, 32, 10, WS_GROUP},
             {K::RadioButton, IDC_ADD_90DEG, "   90°", 48, 77, 32, 10},
             {K::RadioButton, IDC_ADD_180DEG, " 180°", 82, 77, 32, 10},
             {K::RadioButton, IDC_ADD_270DEG, " 270°", 116, 77, 32, 10},
             {K::Static, IDC_STATIC, "Přidat do sady", 162, 10, 70, 8},
             {K::ListBox, IDC_ADD_SET_LIST, "", 162, 20, 74, 76, LBS_SORT | WS_GROUP},
             {K::DefPushButton, IDOK_ID, "OK", 244, 10, 40, 14, WS_GROUP},
             {K::PushButton, IDCANCEL_ID, "Cancel", 244, 29, 40, 14},
         }},
        {IDD_CONTROL_HOLES,
         " Kontrolní díry",
         212,
         110,
         {
             {K::GroupBox, IDC_STATIC, "Poloha [miles]", 8, 6, 144, 32},
             {K::Static, IDC_STATIC, "X", 16, 20, 8, 8},
             {K::Edit, IDC_ADD_X, "", 26, 18, 48, 13, ES_NUMBER | ES_RIGHT},
             {K::Static, IDC_STATIC, "Y", 84, 20, 8, 8},
             {K::Edit, IDC_ADD_Y, "", 94, 18, 48, 13, ES_NUMBER | ES_RIGHT},
             {K::GroupBox, IDC_STATIC, "Orientace", 8, 42, 144, 30},
             {K::RadioButton, IDC_ADD_0DEG, "     0°", 14, 55, 32, 10, WS_GROUP},
             {K::RadioButton, IDC_ADD_90DEG, "   90°", 48, 55, 32, 10},
             {K::RadioButton, IDC_ADD_180DEG, " 180°", 82, 55, 32, 10},
             {K::RadioButton, IDC_ADD_270DEG, " 270°", 116, 55, 32, 10},
             {K::Static, IDC_STATIC, "Vzdálenost mezí dírami [miles]", 10, 84, 88, 16},
             {K::Edit, IDC_ADD_DISTANCE, "", 102, 82, 50, 13, ES_RIGHT | WS_GROUP},
             {K::DefPushButton, IDOK_ID, "OK", 164, 10, 40, 14, WS_GROUP},
             {K::PushButton, IDCANCEL_ID, "Cancel", 164, 29, 40, 14},
         }},
        {IDD_PREDRILL,
         " Předvrtání děr velkých průměrů",
         318,
         116,
         {
             {K::Static, IDC_STATIC, "Použité vrtáky", 10, 8, 80, 8},
             {K::ListBox, IDC_PREDRILL_USED, "", 10, 18, 80, 90},
             {K::PushButton, IDC_PREDRILL_CHOOSE, "Předvrták", 98, 18, 52, 14},
             {K::PushButton, IDC_PREDRILL_ADD, "Přidat", 98, 38, 52, 14},
             {K::PushButton, IDC_PREDRILL_REMOVE, "Odebrat", 98, 58, 52, 14},
             {K::Static, IDC_STATIC, "Předvrtat vrtákem", 158, 8, 100, 8},
             {K::Edit, IDC_PREDRILL_TOOL, "", 158, 18, 104, 13, ES_READONLY},
             {K::Static, IDC_STATIC, "Budou předvrtány", 158, 38, 100, 8},
             {K::ListBox, IDC_PREDRILL_LIST, "", 158, 48, 104, 60},
             {K::DefPushButton, IDOK_ID, "OK", 270, 8, 40, 14},
             {K::PushButton, IDCANCEL_ID, "Cancel", 270, 27, 40, 14},
         }},
    };
    return kTemplates;
}

}  // namespace tebo
