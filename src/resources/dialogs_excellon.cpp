/*
 * Describes the Excellon import and export dialogs as data: each control is a row of kind, id,
 * text, position, size and optional style, in dialog units. Both dialogs use the same ids for the
 * units box and its two radio buttons, so changing one of those ids affects both.
 */
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace tebo {

using K = CtrlKind;

// The dialogs of the Excellon import and export.
const std::vector<CDialogTemplate>& ExcellonDialogTemplates() {
    // Built once, on the first call. Row order matters: WS_GROUP opens a group that runs to the
    // next row carrying it, so "milimetry" and "palce" exclude each other without touching the
    // zeros choice. Keep rows inside their box when moving them: the counts end at 134 + 16 = 150,
    // within the summary box that ends at 112 + 44 = 156, and the buttons start below it at 161.
    static const std::vector<CDialogTemplate> kTemplates = {
        {IDD_EXCELLON_IMPORT,
         " Import Excellon",
         250,
         180,
         {
             {K::Static, IDC_EXC_NOTE, "", 10, 8, 230, 8},
             {K::GroupBox, IDC_EXC_UNITS_BOX, "Jednotky", 10, 20, 105, 48},
             {K::RadioButton, IDC_EXC_METRIC, "&milimetry", 18, 34, 90, 10, WS_GROUP},
             {K::RadioButton, IDC_EXC_INCH, "&palce", 18, 50, 90, 10},
             {K::GroupBox, IDC_EXC_ZEROS_BOX, "Vynechané nuly", 125, 20, 115, 48, WS_GROUP},
             {K::RadioButton, IDC_EXC_LEADING, "ú&vodní (TZ)", 133, 34, 100, 10, WS_GROUP},
             {K::RadioButton, IDC_EXC_TRAILING, "&koncové (LZ)", 133, 50, 100, 10},
             {K::Static, IDC_STATIC, "Číslic před tečkou", 10, 78, 70, 8, WS_GROUP},
             {K::Edit, IDC_EXC_INTEGER, "", 82, 76, 22, 13, ES_NUMBER | ES_RIGHT},
             {K::Static, IDC_STATIC, "za tečkou", 125, 78, 40, 8},
             {K::Edit, IDC_EXC_DECIMAL, "", 168, 76, 22, 13, ES_NUMBER | ES_RIGHT},
             {K::CheckBox, IDC_EXC_SHIFT, "P&osunout nejmenší X a Y do počátku", 10, 96, 230, 10},
             // The board's size above its counts; the counts take two lines, for the lines
             // the file could not be read at, or for a message that no board was read.
             {K::GroupBox, IDC_EXC_SUMMARY_BOX, "Soubor při této volbě", 10, 112, 230, 44},
             {K::Static, IDC_EXC_COUNTS, "", 18, 134, 216, 16},
             {K::Static, IDC_EXC_SIZE, "", 18, 123, 216, 8},
             {K::DefPushButton, IDOK_ID, "OK", 136, 161, 50, 14, WS_GROUP},
             {K::PushButton, IDCANCEL_ID, "Cancel", 190, 161, 50, 14},
         }},
        {IDD_EXCELLON_EXPORT,
         " Export Excellon",
         170,
         72,
         {
             {K::GroupBox, IDC_EXC_UNITS_BOX, "Jednotky", 10, 6, 150, 40},
             {K::RadioButton, IDC_EXC_METRIC, "&milimetry", 18, 18, 130, 10, WS_GROUP},
             {K::RadioButton, IDC_EXC_INCH, "&palce", 18, 31, 130, 10},
             {K::DefPushButton, IDOK_ID, "OK", 56, 53, 50, 14, WS_GROUP},
             {K::PushButton, IDCANCEL_ID, "Cancel", 110, 53, 50, 14},
         }},
    };
    // The static vector is never changed after this, so pointers to its templates stay valid while
    // the program runs.
    return kTemplates;
}

}  // namespace tebo
