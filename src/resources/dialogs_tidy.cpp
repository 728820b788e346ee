/*
 * Builds the templates of two input forms and two progress windows. The forms collect values and
 * end with OK or Cancel. The progress windows pair fixed labels with value texts that have their
 * own ids, so a running operation can rewrite the numbers and move the bars without touching the
 * rest.
 */
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace tebo {

using K = CtrlKind;

// The dialogs of suboptimisation, the duplicate check and panelisation.
const std::vector<CDialogTemplate>& TidyDialogTemplates() {
    // Texts such as "sum", "checked" and "dupcount" stay on screen until the program sets the real
    // values, so these have to be filled before the window is shown. The duplicate progress window
    // has only OK, and the suboptimisation one has no button at all, so nothing in its template
    // lets the user end it. That window shows two levels: the whole file at y 10 to 48 and the
    // current set at 56 to 96. Its bars come last in the list, but position is set by the
    // coordinates and not by the order. In the panel form the shifts take whole units, so 100 mm
    // is entered as 10000 with 0.01 mm chosen.
    static const std::vector<CDialogTemplate> kTemplates = {
        {IDD_PANELIZE,
         " Panelizace",
         232,
         112,
         {
             {K::Static, IDC_STATIC, "Posuv ve směru osy X", 10, 12, 94, 8},
             {K::Edit, IDC_PANEL_SHIFT_X, "", 108, 10, 60, 13, ES_NUMBER | ES_RIGHT},
             {K::Static, IDC_STATIC, "Počet kopií v ose X", 10, 31, 94, 8},
             {K::Edit, IDC_PANEL_COPIES_X, "", 108, 29, 60, 13, ES_NUMBER | ES_RIGHT},
             {K::Static, IDC_STATIC, "Posuv ve směru osy Y", 10, 50, 94, 8},
             {K::Edit, IDC_PANEL_SHIFT_Y, "", 108, 48, 60, 13, ES_NUMBER | ES_RIGHT},
             {K::Static, IDC_STATIC, "Počet kopií v ose Y", 10, 69, 94, 8},
             {K::Edit, IDC_PANEL_COPIES_Y, "", 108, 67, 60, 13, ES_NUMBER | ES_RIGHT},
             {K::Static, IDC_STATIC, "Jednotky posuvu", 10, 88, 94, 8},
             {K::RadioButton, IDC_PANEL_MILS, "     miles", 108, 86, 60, 10, WS_GROUP},
             {K::RadioButton, IDC_PANEL_MM, "0.01 mm", 108, 98, 60, 10},
             {K::DefPushButton, IDOK_ID, "OK", 182, 10, 40, 14, WS_GROUP},
             {K::PushButton, IDCANCEL_ID, "Cancel", 182, 29, 40, 14},
         }},
        {IDD_DUPLICATES,
         " Kontrola a mazání duplicit ",
         226,
         56,
         {
             {K::Static, IDC_STATIC, "Kontrolovat do vzdálenosti", 10, 12, 96, 8},
             {K::Edit, IDC_DUP_DISTANCE, "", 110, 10, 56, 13, ES_NUMBER | ES_RIGHT},
             {K::CheckBox, IDC_DUP_REMOVE, "  Odstranit nalezené duplicity", 10, 34, 150, 10},
             {K::DefPushButton, IDOK_ID, "OK", 176, 10, 40, 14},
             {K::PushButton, IDCANCEL_ID, "Cancel", 176, 29, 40, 14},
         }},
        {IDD_DUPLICATES_PROGRESS,
         " Hledání duplicit",
         196,
         92,
         {
             {K::Static, IDC_STATIC, "Celkový počet děr v souboru", 10, 10, 120, 8},
             {K::Static, IDC_DUP_TOTAL, "sum", 134, 10, 52, 8, SS_RIGHT},
             {K::Static, IDC_STATIC, "Počet zkontrolovaných děr", 10, 24, 120, 8},
             {K::Static, IDC_DUP_VISITED, "checked", 134, 24, 52, 8, SS_RIGHT},
             {K::Static, IDC_STATIC, "Počet nalezených duplicit", 10, 38, 120, 8},
             {K::Static, IDC_DUP_FOUND, "dupcount", 134, 38, 52, 8, SS_RIGHT},
             {K::Progress, IDC_DUP_BAR, "", 10, 54, 176, 10},
             {K::DefPushButton, IDOK_ID, "OK", 78, 70, 40, 14},
         }},
        {IDD_SUBOPTIMIZE_PROGRESS,
         " Suboptimalizace",
         196,
         110,
         {
             {K::Static, IDC_STATIC, "Celkový počet děr v souboru", 10, 10, 120, 8},
             {K::Static, IDC_SUBOPT_TOTAL, "sum", 134, 10, 52, 8, SS_RIGHT},
             {K::Static, IDC_STATIC, "Počet zpracovaných děr", 10, 24, 120, 8},
             {K::Static, IDC_SUBOPT_DONE, "done", 134, 24, 52, 8, SS_RIGHT},
             {K::Static, IDC_SUBOPT_SET_LABEL, "Počet děr v sadě Txyz", 10, 56, 120, 8},
             {K::Static, IDC_SUBOPT_SET_TOTAL, "sum", 134, 56, 52, 8, SS_RIGHT},
             {K::Static, IDC_STATIC, "Počet zpracovaných děr", 10, 70, 120, 8},
             {K::Static, IDC_SUBOPT_SET_DONE, "done", 134, 70, 52, 8, SS_RIGHT},
             {K::Progress, IDC_SUBOPT_BAR, "", 10, 38, 176, 10},
             {K::Progress, IDC_SUBOPT_SET_BAR, "", 10, 86, 176, 10},
         }},
    };
    return kTemplates;
}

}  // namespace tebo
