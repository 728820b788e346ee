/*
 * Builds the templates of the About box and the coefficient prompt. The About box only shows text
 * and is closed by OK, while the prompt has one edit field and can be cancelled.
 */
#include "platform/program_identity.h"
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace tebo {

using K = CtrlKind;

// The About box and the dialogs of opening a file.
const std::vector<CDialogTemplate>& FileDialogTemplates() {
    // TEBO_VERSION_SHORT has to be a macro for a string literal, since it is joined to the text
    // before it at compile time. The coefficient field has no ES_NUMBER, so a decimal point can be
    // typed.
    static const std::vector<CDialogTemplate> kTemplates = {
        {IDD_ABOUTBOX,
         "O aplikaci Tebo",
         182,
         81,
         {
             {K::Icon, IDC_STATIC, "", 15, 21, 20, 20},
             {K::Static, IDC_STATIC, "TEBO- verze " TEBO_VERSION_SHORT, 55, 15, 90, 8},
             {K::Static, IDC_STATIC, "Úpravy dat pro CNC vrtačku", 55, 25, 90, 8},
             {K::Static, IDC_STATIC, "© Belvan, program tebo", 55, 35, 105, 8},
             {K::DefPushButton, IDOK_ID, "OK", 63, 55, 55, 15},
         }},
        {IDD_COEFFICIENT,
         "  Zadání koeficientu",
         186,
         62,
         {
             {K::Static, IDC_STATIC, "Koeficient pro načítání souřadnic X a Y", 10, 12, 166, 8},
             {K::Edit, IDC_COEFFICIENT, "", 10, 24, 80, 13},
             {K::DefPushButton, IDOK_ID, "OK", 100, 24, 36, 14},
             {K::PushButton, IDCANCEL_ID, "Cancel", 140, 24, 36, 14},
         }},
    };
    return kTemplates;
}

}  // namespace tebo
