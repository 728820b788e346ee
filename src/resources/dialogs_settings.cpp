#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace tebo {

using K = CtrlKind;

// The pages of the settings sheet; a page's caption is the text of its tab. The three pages
// have one size, so the sheet does not change its size between tabs.
const std::vector<CDialogTemplate>& SettingsDialogTemplates() {
    static const std::vector<CDialogTemplate> kTemplates = {
        {IDD_DATA_PAGE,
         "Data",
         220,
         92,
         {
             {K::CheckBox, IDC_DATA_MULTI_COLOR, "    Zobrazit každý vrták jinou barvou", 10, 12,
              200, 10},
             {K::CheckBox, IDC_DATA_AUTO_DRI_LOAD, "    Automaticky načíst soubor vrtáků *.dri", 10,
              30, 200, 10},
             {K::CheckBox, IDC_DATA_AUTO_DRI_SAVE, "    Automaticky uložit soubor vrtáků *.dri", 10,
              48, 200, 10},
             {K::CheckBox, IDC_DATA_AUTO_BACKUP, "    Automaticky zálohovat data při úpravě", 10,
              66, 200, 10},
         }},
        {IDD_SETUP_PAGE,
         "Možnosti",
         220,
         92,
         {
             {K::Static, IDC_STATIC, "Výchozí velikost nedefinovaných děr", 10, 12, 140, 8},
             {K::Edit, IDC_SETUP_UNDEF_SIZE, "", 160, 10, 50, 13, ES_NUMBER | ES_RIGHT},
             {K::Static, IDC_STATIC, "Velikost okoli bodu pro výběr myší", 10, 30, 140, 8},
             {K::Edit, IDC_SETUP_VICINITY, "", 160, 28, 50, 13, ES_NUMBER | ES_RIGHT},
             {K::Static, IDC_STATIC, "Při sjednocení zaokrouhlit na", 10, 48, 140, 8},
             {K::ComboBox, IDC_SETUP_UNIF_ROUND, "", 160, 46, 50, 40, CBS_DROPDOWNLIST | CBS_SORT},
             {K::GroupBox, IDC_STATIC, "Zobrazení polohy kurzoru", 10, 62, 200, 26},
             {K::RadioButton, IDC_SETUP_MILS, "mile", 20, 74, 60, 10, WS_GROUP},
             {K::RadioButton, IDC_SETUP_MM, "mm", 100, 74, 60, 10},
         }},
        {IDD_COLOR_PAGE,
         "Barvy",
         220,
         92,
         {
             // The colour fields sit 30 by 18 pixels from 170,12 and 25 pixels apart, as a
             // page in its 8-point font at 96 pixels per inch puts them (a dialog unit is 1.5
             // pixels across, 1.625 down); each label is centred on its field.
             {K::Static, IDC_STATIC, "Barva pozadí", 10, 10, 100, 8},
             {K::Custom, IDC_COLOR_BACK, "", 113, 8, 20, 11, SS_SUNKEN},
             {K::Static, IDC_STATIC, "Barva děr", 10, 25, 100, 8},
             {K::Custom, IDC_COLOR_HOLE, "", 113, 23, 20, 11, SS_SUNKEN},
             {K::Static, IDC_STATIC, "Barva vybraných děr", 10, 40, 100, 8},
             {K::Custom, IDC_COLOR_SELECTED, "", 113, 38, 20, 11, SS_SUNKEN},
         }},
    };
    return kTemplates;
}

}  // namespace tebo
