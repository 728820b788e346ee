/*
 * Describes the G-code export dialog as plain data: one template with its id, caption, width,
 * height and list of controls. Each control gives its kind, id, text, position and size, and some
 * add style flags. Nothing is computed here. Controls whose content can vary carry their own ids,
 * while fixed captions share IDC_STATIC. The order of the list matters, because by the Windows
 * convention it sets the tab order and, together with WS_GROUP, decides which radio buttons
 * exclude each other.
 */
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace tebo {

using K = CtrlKind;

// The dialog of the G-code export.
const std::vector<CDialogTemplate>& GcodeDialogTemplates() {
    // A radio group runs from one WS_GROUP to the next. The three controllers end at the units
    // box, the two units end at the first label on the right, and without those flags all five
    // buttons would exclude each other. Rows on the right are 18 units apart, and each edit starts
    // 2 units above its label: label 28, edit 26 to 39, next edit 44. The "ot/min" and "s" labels
    // stay IDC_STATIC because they read the same in both units.
    static const std::vector<CDialogTemplate> kTemplates = {
        {IDD_GCODE_EXPORT,
         " Export G-kódu",
         318,
         226,
         {
             {K::GroupBox, IDC_GCODE_CONTROLLER_BOX, "Řídicí systém", 10, 6, 104, 62},
             {K::RadioButton, IDC_GCODE_GRBL, "&grbl", 18, 20, 90, 10, WS_GROUP},
             {K::RadioButton, IDC_GCODE_LINUXCNC, "&LinuxCNC", 18, 35, 90, 10},
             {K::RadioButton, IDC_GCODE_MACH, "M&ach3 / Mach4", 18, 50, 90, 10},
             {K::GroupBox, IDC_GCODE_UNITS_BOX, "Jednotky", 10, 74, 104, 46, WS_GROUP},
             {K::RadioButton, IDC_GCODE_MM, "&mm", 18, 88, 90, 10, WS_GROUP},
             {K::RadioButton, IDC_GCODE_INCH, "&palce", 18, 103, 90, 10},
             {K::Static, IDC_STATIC, "Bezpečná výška Z nad deskou", 124, 10, 112, 8, WS_GROUP},
             {K::Edit, IDC_GCODE_SAFE_Z, "", 238, 8, 42, 13, ES_RIGHT},
             {K::Static, IDC_GCODE_SAFE_Z_UNIT, "mm", 284, 10, 28, 8},
             {K::Static, IDC_STATIC, "Hloubka vrtání Z", 124, 28, 112, 8},
             {K::Edit, IDC_GCODE_DEPTH_Z, "", 238, 26, 42, 13, ES_RIGHT},
             {K::Static, IDC_GCODE_DEPTH_Z_UNIT, "mm", 284, 28, 28, 8},
             {K::Static, IDC_STATIC, "Výška Z pro výměnu nástroje", 124, 46, 112, 8},
             {K::Edit, IDC_GCODE_CHANGE_Z, "", 238, 44, 42, 13, ES_RIGHT},
             {K::Static, IDC_GCODE_CHANGE_Z_UNIT, "mm", 284, 46, 28, 8},
             {K::Static, IDC_STATIC, "Posuv při vrtání", 124, 64, 112, 8},
             {K::Edit, IDC_GCODE_FEED, "", 238, 62, 42, 13, ES_RIGHT},
             {K::Static, IDC_GCODE_FEED_UNIT, "mm/min", 284, 64, 28, 8},
             {K::Static, IDC_STATIC, "Otáčky vřetena", 124, 82, 112, 8},
             {K::Edit, IDC_GCODE_SPINDLE, "", 238, 80, 42, 13, ES_RIGHT},
             {K::Static, IDC_STATIC, "ot/min", 284, 82, 28, 8},
             {K::Static, IDC_STATIC, "Krok vrtání (0 = najednou)", 124, 100, 112, 8},
             {K::Edit, IDC_GCODE_PECK, "", 238, 98, 42, 13, ES_RIGHT},
             {K::Static, IDC_GCODE_PECK_UNIT, "mm", 284, 100, 28, 8},
             {K::Static, IDC_STATIC, "Prodleva po rozběhu vřetena", 124, 118, 112, 8},
             {K::Edit, IDC_GCODE_DWELL, "", 238, 116, 42, 13, ES_RIGHT},
             {K::Static, IDC_STATIC, "s", 284, 118, 28, 8},
             {K::Static, IDC_STATIC, "Rychloposuv (jen pro odhad)", 124, 136, 112, 8},
             {K::Edit, IDC_GCODE_RAPID, "", 238, 134, 42, 13, ES_RIGHT},
             {K::Static, IDC_GCODE_RAPID_UNIT, "mm/min", 284, 136, 28, 8},
             {K::CheckBox, IDC_GCODE_MIRROR, "&Zrcadlit pro vrtání ze zadní strany desky", 10, 154,
              226, 10, WS_GROUP},
             {K::CheckBox, IDC_GCODE_SHIFT, "P&osunout levý dolní roh desky do 0,0", 10, 168, 226,
              10},
             {K::GroupBox, IDC_GCODE_ESTIMATE_BOX, "Odhad doby vrtání", 10, 182, 226, 36},
             {K::Static, IDC_GCODE_ESTIMATE, "", 18, 195, 212, 18},
             {K::DefPushButton, IDOK_ID, "OK", 258, 182, 50, 14, WS_GROUP},
             {K::PushButton, IDCANCEL_ID, "Cancel", 258, 202, 50, 14},
         }},
    };
    // The reference stays valid until the program ends, since the list is a static local.
    return kTemplates;
}

}  // namespace tebo
