/*
 * Builds the template of a dialog that shows figures and lets the user change only the list
 * selection and the units. Its number fields share one style, and each has its own id so that it
 * can be filled separately. Figures for the whole board stand above the group box, and those for a
 * single tool stand inside it.
 */
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace tebo {

using K = CtrlKind;

namespace {
// Read-only keeps typing out while the text can still be copied, and right alignment lines up the
// digits of fields placed one above another.
constexpr unsigned kField = ES_READONLY | ES_RIGHT;
}  // namespace

// The information dialog: the tool list on the left, the board's figures on the right, the
// histogram and the units below.
const std::vector<CDialogTemplate>& InfoDialogTemplates() {
    // The histogram is five label and field pairs with the same x in both rows, 39 units apart: 7,
    // 46, 85, 124, 163. A new class has to be added to both rows. By the labels the limits are not
    // alike: 0.6 belongs under "<0.7", 0.7 under "<=6.4", and 6.4 itself also under "<=6.4". The
    // tool group box has its own id, unlike a plain frame, so its title can be set at run time.
    // WS_GROUP on the closing button ends the group of the two unit buttons.
    static const std::vector<CDialogTemplate> kTemplates = {
        {IDD_INFORMATION,
         " Informace - Filename.ext",
         276,
         196,
         {
             {K::Static, IDC_STATIC, "Vrták", 10, 8, 30, 8},
             {K::Static, IDC_STATIC, "Průměr", 44, 8, 32, 8},
             {K::Static, IDC_STATIC, "Počet", 84, 8, 30, 8},
             {K::ListBox, IDC_INFO_LIST, "", 7, 18, 116, 116, LBS_USETABSTOPS},
             {K::Static, IDC_STATIC, "Počet vrtáků na desce", 132, 10, 84, 8},
             {K::Edit, IDC_INFO_TOOLS, "", 220, 8, 48, 12, kField},
             {K::Static, IDC_STATIC, "Celkový počet děr", 132, 26, 84, 8},
             {K::Edit, IDC_INFO_HOLES, "", 220, 24, 48, 12, kField},
             {K::Static, IDC_STATIC, "Délka trasy", 132, 42, 84, 8},
             {K::Edit, IDC_INFO_PATH, "", 220, 40, 48, 12, kField},
             {K::Static, IDC_STATIC, "min X", 132, 60, 24, 8},
             {K::Edit, IDC_INFO_BOARD_MIN_X, "", 158, 58, 40, 12, kField},
             {K::Static, IDC_STATIC, "max X", 204, 60, 24, 8},
             {K::Edit, IDC_INFO_BOARD_MAX_X, "", 228, 58, 40, 12, kField},
             {K::Static, IDC_STATIC, "min Y", 132, 76, 24, 8},
             {K::Edit, IDC_INFO_BOARD_MIN_Y, "", 158, 74, 40, 12, kField},
             {K::Static, IDC_STATIC, "max Y", 204, 76, 24, 8},
             {K::Edit, IDC_INFO_BOARD_MAX_Y, "", 228, 74, 40, 12, kField},
             {K::GroupBox, IDC_INFO_TOOL_GROUP, "Vrták - tNumber", 128, 92, 144, 44},
             {K::Static, IDC_STATIC, "min X", 134, 106, 22, 8},
             {K::Edit, IDC_INFO_TOOL_MIN_X, "", 158, 104, 40, 12, kField},
             {K::Static, IDC_STATIC, "max X", 204, 106, 22, 8},
             {K::Edit, IDC_INFO_TOOL_MAX_X, "", 228, 104, 40, 12, kField},
             {K::Static, IDC_STATIC, "min Y", 134, 120, 22, 8},
             {K::Edit, IDC_INFO_TOOL_MIN_Y, "", 158, 118, 40, 12, kField},
             {K::Static, IDC_STATIC, "max Y", 204, 120, 22, 8},
             {K::Edit, IDC_INFO_TOOL_MAX_Y, "", 228, 118, 40, 12, kField},
             {K::Static, IDC_STATIC, "???", 7, 144, 36, 8, SS_CENTER},
             {K::Static, IDC_STATIC, "<0.6", 46, 144, 36, 8, SS_CENTER},
             {K::Static, IDC_STATIC, "<0.7", 85, 144, 36, 8, SS_CENTER},
             {K::Static, IDC_STATIC, "<=6.4", 124, 144, 36, 8, SS_CENTER},
             {K::Static, IDC_STATIC, ">6.4", 163, 144, 36, 8, SS_CENTER},
             {K::Edit, IDC_INFO_CLASS_UNKNOWN, "", 7, 154, 36, 12, kField},
             {K::Edit, IDC_INFO_CLASS_BELOW_06, "", 46, 154, 36, 12, kField},
             {K::Edit, IDC_INFO_CLASS_BELOW_07, "", 85, 154, 36, 12, kField},
             {K::Edit, IDC_INFO_CLASS_UP_TO_64, "", 124, 154, 36, 12, kField},
             {K::Edit, IDC_INFO_CLASS_ABOVE_64, "", 163, 154, 36, 12, kField},
             {K::GroupBox, IDC_INFO_UNITS_GROUP, "Jednotky", 208, 140, 64, 34},
             {K::RadioButton, IDC_INFO_METRIC, "&Metrické", 214, 150, 54, 10, WS_GROUP},
             {K::RadioButton, IDC_INFO_IMPERIAL, "&Imperial", 214, 161, 54, 10},
             {K::DefPushButton, IDOK_ID, "&Zavřít", 222, 178, 50, 14, WS_GROUP},
         }},
    };
    return kTemplates;
}

}  // namespace tebo
