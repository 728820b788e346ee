#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace tebo {

using K = CtrlKind;

// The dialog of the Excellon import.
const std::vector<CDialogTemplate>& ExcellonDialogTemplates() {
    static const std::vector<CDialogTemplate> kTemplates = {
        {IDD_EXCELLON_IMPORT,
         " Import Excellon",
         250,
         164,
         {
             {K::Static, IDC_EXC_NOTE, "", 10, 8, 230, 8},
             {K::GroupBox, IDC_STATIC, "Jednotky", 10, 22, 105, 38},
             {K::RadioButton, IDC_EXC_METRIC, "&milimetry", 18, 33, 90, 10, WS_GROUP},
             {K::RadioButton, IDC_EXC_INCH, "&palce", 18, 45, 90, 10},
             {K::GroupBox, IDC_STATIC, "Vynechané nuly", 125, 22, 115, 38, WS_GROUP},
             {K::RadioButton, IDC_EXC_LEADING, "ú&vodní (TZ)", 133, 33, 100, 10, WS_GROUP},
             {K::RadioButton, IDC_EXC_TRAILING, "&koncové (LZ)", 133, 45, 100, 10},
             {K::Static, IDC_STATIC, "Číslic před tečkou", 10, 70, 70, 8, WS_GROUP},
             {K::Edit, IDC_EXC_INTEGER, "", 82, 68, 22, 13, ES_NUMBER | ES_RIGHT},
             {K::Static, IDC_STATIC, "za tečkou", 125, 70, 40, 8},
             {K::Edit, IDC_EXC_DECIMAL, "", 168, 68, 22, 13, ES_NUMBER | ES_RIGHT},
             {K::CheckBox, IDC_EXC_SHIFT, "P&osunout nejmenší X a Y do počátku", 10, 88, 230, 10},
             {K::GroupBox, IDC_STATIC, "Soubor při této volbě", 10, 104, 230, 36},
             {K::Static, IDC_EXC_COUNTS, "", 18, 115, 216, 8},
             {K::Static, IDC_EXC_SIZE, "", 18, 126, 216, 8},
             {K::DefPushButton, IDOK_ID, "OK", 136, 145, 50, 14, WS_GROUP},
             {K::PushButton, IDCANCEL_ID, "Cancel", 190, 145, 50, 14},
         }},
    };
    return kTemplates;
}

}  // namespace tebo
