/*
 * Holds the layout of the print dialog as data: a pair of scale buttons, three independent check
 * boxes, and OK and Cancel.
 */
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace tebo {

using K = CtrlKind;

// The choices of the drill drawing, asked before it is printed, previewed or written as PDF.
const std::vector<CDialogTemplate>& PrintDialogTemplates() {
    // WS_GROUP on the table check box ends the radio group begun by the first scale button. Cancel
    // ends at 130 + 50 = 180, level with the right edge of the scale box (10 + 170).
    static const std::vector<CDialogTemplate> kTemplates = {
        {IDD_PRINT,
         " Tisk vrtací mapy",
         190,
         122,
         {
             {K::GroupBox, IDC_STATIC, "Měřítko", 10, 8, 170, 44},
             {K::RadioButton, IDC_PRINT_FIT, "celá deska na &stránku", 18, 21, 155, 10, WS_GROUP},
             {K::RadioButton, IDC_PRINT_TRUE_SCALE, "měřítko &1:1", 18, 36, 155, 10},
             {K::CheckBox, IDC_PRINT_TABLE, "&tabulka vrtáků", 12, 60, 168, 10, WS_GROUP},
             {K::CheckBox, IDC_PRINT_MIRROR, "&zrcadlit (pohled ze spodní strany)", 12, 74, 168,
              10},
             {K::CheckBox, IDC_PRINT_HIDDEN, "s&kryté sady také", 12, 88, 168, 10},
             {K::DefPushButton, IDOK_ID, "OK", 76, 103, 50, 14, WS_GROUP},
             {K::PushButton, IDCANCEL_ID, "Cancel", 130, 103, 50, 14},
         }},
    };
    // Built on the first call and shared by later ones.
    return kTemplates;
}

}  // namespace tebo
