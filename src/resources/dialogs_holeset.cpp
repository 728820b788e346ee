/*
 * Builds the template of one dialog that lists the hole sets and acts on them. Controls the
 * program has to reach carry their own ids, while plain labels share IDC_STATIC and cannot be told
 * apart by id.
 */
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace tebo {

using K = CtrlKind;

// The hole-set display dialog: the list of sets with the selected set's check box and
// extents below it, the buttons that act on the sets to its right.
const std::vector<CDialogTemplate>& HoleSetDialogTemplates() {
    // LBS_USETABSTOPS makes the list expand tabs, so one line can hold the three columns named by
    // the labels above it; without the style the columns would not line up. The extents are
    // read-only edits: the program fills them and the user can only select and copy. The closing
    // button has the OK id and is the default, so Enter presses it, and there is no Cancel to undo
    // changes.
    static const std::vector<CDialogTemplate> kTemplates = {
        {IDD_HOLE_SETS,
         " Sada děr - Tnnn",
         226,
         172,
         {
             {K::Static, IDC_STATIC, "Vrták", 10, 8, 30, 8},
             {K::Static, IDC_STATIC, "Průměr", 44, 8, 32, 8},
             {K::Static, IDC_STATIC, "Počet", 84, 8, 30, 8},
             {K::ListBox, IDC_SETS_LIST, "", 7, 18, 116, 100, LBS_USETABSTOPS},
             {K::CheckBox, IDC_SETS_SHOW, " Zobrazit vybranou sadu děr", 7, 122, 140, 10},
             {K::Static, IDC_STATIC, "min X", 7, 140, 22, 8},
             {K::Edit, IDC_SETS_MIN_X, "", 31, 138, 44, 12, ES_READONLY},
             {K::Static, IDC_STATIC, "min Y", 83, 140, 22, 8},
             {K::Edit, IDC_SETS_MIN_Y, "", 107, 138, 44, 12, ES_READONLY},
             {K::Static, IDC_STATIC, "max X", 7, 156, 22, 8},
             {K::Edit, IDC_SETS_MAX_X, "", 31, 154, 44, 12, ES_READONLY},
             {K::Static, IDC_STATIC, "max Y", 83, 156, 22, 8},
             {K::Edit, IDC_SETS_MAX_Y, "", 107, 154, 44, 12, ES_READONLY},
             {K::PushButton, IDC_SETS_HIDE_ALL, "Skrýt vše", 131, 18, 88, 14},
             {K::PushButton, IDC_SETS_SHOW_ALL, "Zobrazit vše", 131, 36, 88, 14},
             {K::PushButton, IDC_SETS_COLOR, "Barva", 131, 62, 88, 14},
             {K::PushButton, IDC_SETS_STANDARD, "Standardní barvy", 131, 80, 88, 14},
             {K::DefPushButton, IDOK_ID, "Zavřít", 169, 152, 50, 14},
         }},
    };
    return kTemplates;
}

}  // namespace tebo
